// The overview scanner of ground-station telemetry (WerteTelemetry) over any file's bytes; the last
// byte sets the settings.
#include "overview_support.h"

#include "flightlog/log_files.h"
#include "flightlog/overview_fields.h"
#include "model/datetime.h"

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

  // The records' stamps one after another, as the scan reads them (a stamp of the second of the one
  // before reads only its milliseconds): each as ZeitToDT reads it.
  flightlog::StampReader clock(model::kVtTyphoonH);
  const model::LineList lines(in.bytes);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArrayView line = lines[i];
    const qsizetype comma = line.indexOf(',');
    const QByteArrayView stamp = comma < 0 ? line : line.first(comma);
    FUZZ_CHECK(clock.read(stamp) == model::ZeitToDT(stamp, model::kVtTyphoonH));
  }
  return 0;
}
