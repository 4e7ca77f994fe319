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

using S = SettingsLines;
constexpr LogFamily kGroundStation{Family::GroundStation,
                                   model::kVtTyphoonH,
                                   Layout::TelemetrySubfolder,
                                   false,
                                   true,
                                   false,
                                   false,
                                   S::Firmware,
                                   TelemetryLog,
                                   TelemetryScan};
constexpr LogFamily kTyphoonHPlus{Family::GroundStation,
                                  model::kVtTyphoonHPlus,
                                  Layout::TelemetrySubfolder,
                                  false,
                                  true,
                                  true,
                                  false,
                                  S::Firmware,
                                  TelemetryLog,
                                  TelemetryScan};
constexpr LogFamily kBreeze{Family::Breeze, model::kVtBreeze, Layout::Breeze, false,     false, false,
                            false,          S::Platform,      BreezeLog,      BreezeScan};
constexpr LogFamily kH501{Family::H501, model::kVtH501, Layout::H501, false,   true,
                          false,        true,           S::None,      H501Log, H501Scan};
constexpr LogFamily kMantisQ{Family::MantisQ, model::kVtMantisQ, Layout::MantisQ, true,   false, false,
                             false,           S::None,           MantisQLog,      nullptr};
constexpr LogFamily kH520{Family::H520, model::kVtH520, Layout::H520, true,    false,
                          false,        false,          S::None,      H520Log, nullptr};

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
