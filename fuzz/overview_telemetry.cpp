// The overview scanner of ground-station telemetry (WerteTelemetry) over any file's bytes; the last
// byte sets the settings.
#include "overview_support.h"

#include "flightlog/log_files.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  const QString key = QStringLiteral("00001");
  const auto in = fuzz::scannerInput(data, size, QStringLiteral("Telemetry/Telemetry_") + key + ".csv");
  FUZZ_CHECK(in.file == flightlog::TelemetryFile(fuzz::scratchFolder(), flightlog::kTelemetryPath, key));

  model::LogContext context;
  context.settings = in.settings;
  NullReporter quiet;
  fuzz::checkStats(flightlog::WerteTelemetry(in.file, context, quiet), in.bytes, 1);
  fuzz::checkOverview(flightlog::Layout::TelemetrySubfolder, model::kVtTyphoonH, key, in.settings);
  return 0;
}
