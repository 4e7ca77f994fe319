// The overview scanner of Breeze logs (BrWerte) over any file's bytes; the last byte sets the
// settings.
#include "overview_support.h"

#include "flightlog/log_files.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  const QString key = QStringLiteral("17");
  const auto in = fuzz::scannerInput(data, size, key + ".log");
  FUZZ_CHECK(in.file == flightlog::BreezeFile(fuzz::scratchFolder(), key));

  model::LogContext context;
  context.settings = in.settings;
  context.vehicleType = model::kVtBreeze;
  NullReporter quiet;
  fuzz::checkStats(flightlog::BrWerte(in.file, context, quiet), in.bytes, 9);
  fuzz::checkOverview(flightlog::Layout::Breeze, model::kVtBreeze, key, in.settings);
  return 0;
}
