#include "flightlog/family.h"

#include "flightlog/log_files.h"

namespace skalorin::flightlog {

namespace {

QString TelemetryLog(const QString &folder, const QString &kpath, const QString &key) {
  return TelemetryFile(folder, kpath, key);
}
QString BreezeLog(const QString &folder, const QString &, const QString &key) {
  return BreezeFile(folder, key);
}
QString H501Log(const QString &folder, const QString &, const QString &key) {
  return H501File(folder, key);
}
QString MantisQLog(const QString &folder, const QString &, const QString &key) {
  return MantisQFile(folder, key);
}
QString H520Log(const QString &folder, const QString &, const QString &key) {
  return H520File(folder, key);
}

FlightStats TelemetryScan(const QString &file, const QString &, model::LogContext &context,
                          Reporter &reporter) {
  return WerteTelemetry(file, context, reporter);
}
FlightStats BreezeScan(const QString &file, const QString &, model::LogContext &context, Reporter &reporter) {
  return BrWerte(file, context, reporter);
}
FlightStats H501Scan(const QString &file, const QString &key, model::LogContext &context,
                     Reporter &reporter) {
  return H501Werte(file, key, context, reporter);
}

// Each descriptor names what it sets; a field left out keeps its default (false, None, nullptr).
using S = SettingsLines;
constexpr LogFamily kGroundStation{.id = Family::GroundStation,
                                   .vehicleType = model::kVtTyphoonH,
                                   .layout = Layout::TelemetrySubfolder,
                                   .sourceChooserFree = true,
                                   .settingsLines = S::Firmware,
                                   .logFile = TelemetryLog,
                                   .overviewScan = TelemetryScan};
constexpr LogFamily kTyphoonHPlus{.id = Family::GroundStation,
                                  .vehicleType = model::kVtTyphoonHPlus,
                                  .layout = Layout::TelemetrySubfolder,
                                  .sourceChooserFree = true,
                                  .px4Sensor = true,
                                  .settingsLines = S::Firmware,
                                  .logFile = TelemetryLog,
                                  .overviewScan = TelemetryScan};
constexpr LogFamily kBreeze{.id = Family::Breeze,
                            .vehicleType = model::kVtBreeze,
                            .layout = Layout::Breeze,
                            .batteryInPercent = true,
                            .settingsLines = S::Platform,
                            .logFile = BreezeLog,
                            .overviewScan = BreezeScan};
constexpr LogFamily kH501{.id = Family::H501,
                          .vehicleType = model::kVtH501,
                          .layout = Layout::H501,
                          .sourceChooserFree = true,
                          .dateInKey = true,
                          .settingsLines = S::None,
                          .logFile = H501Log,
                          .overviewScan = H501Scan};
constexpr LogFamily kMantisQ{.id = Family::MantisQ,
                             .vehicleType = model::kVtMantisQ,
                             .layout = Layout::MantisQ,
                             .mavlink = true,
                             .settingsLines = S::None,
                             .logFile = MantisQLog};
constexpr LogFamily kH520{.id = Family::H520,
                          .vehicleType = model::kVtH520,
                          .layout = Layout::H520,
                          .mavlink = true,
                          .settingsLines = S::None,
                          .logFile = H520Log};

// The families other than the ground station's, which every other type and layout belongs to.
constexpr const LogFamily *kOthers[] = {&kTyphoonHPlus, &kBreeze, &kH501, &kMantisQ, &kH520};

} // namespace

const LogFamily &FamilyOf(int vehicleType) {
  for (const LogFamily *family : kOthers)
    if (family->vehicleType == vehicleType)
      return *family;
  return kGroundStation;
}

const LogFamily &FamilyOf(Layout layout) {
  // The Typhoon H Plus shares the ground station's layout; a folder of it opens as a ground station.
  for (const LogFamily *family : kOthers)
    if (family->layout == layout && family->id != Family::GroundStation)
      return *family;
  return kGroundStation;
}

} // namespace skalorin::flightlog
