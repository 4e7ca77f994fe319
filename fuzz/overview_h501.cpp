// The overview scanner of H501 recorder files (H501Werte) over any file's bytes; the last byte sets
// the settings and picks the flight key (a recording's date, or a name that is none).
#include "overview_support.h"

#include "flightlog/log_files.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  const QString key = (data[size - 1] & 16) ? QStringLiteral("x") : QStringLiteral("2017-05-01_10-11-12");
  const auto in = fuzz::scannerInput(data, size, QStringLiteral("H501_") + key + ".csv");
  FUZZ_CHECK(in.file == flightlog::H501File(fuzz::scratchFolder(), key));

  model::LogContext context;
  context.settings = in.settings;
  context.vehicleType = model::kVtH501;
  NullReporter quiet;
  fuzz::checkStats(flightlog::H501Werte(in.file, key, context, quiet), in.bytes, 1);
  fuzz::checkOverview(flightlog::Layout::H501, model::kVtH501, key, in.settings);
  return 0;
}
