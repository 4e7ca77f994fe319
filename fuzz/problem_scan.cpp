// The problem scan's tests over any file's bytes; the first byte picks the kind and the type filter.
#include "support.h"

#include "reports/problem_scan.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  reports::ScanOptions options;
  options.kind = data[0] % reports::kScanKinds;
  options.vehicleFilter = data[0] & 0x10;
  options.vehicleFilterIndex = (data[0] >> 5) % 5;
  options.columnName = QStringLiteral("f_mode");
  options.columnSource = (data[0] & 0x80) ? reports::kFindH501 : 0;
  options.searchText = QStringLiteral("12");
  const QString file = fuzz::scratchFile(data + 1, size - 1, QStringLiteral("Telemetry_1.csv"));
  const reports::ScanFileResult result = reports::ScanFile(file, options, 10.0);
  FUZZ_CHECK(!(result.match && result.unreadable));
  return 0;
}
