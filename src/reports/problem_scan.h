#pragma once

#include "flightlog/overview_workers.h"
#include "mavlink/sensor_plus.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>

#include <functional>

// The problem scan: every log file of a folder tree tested for one of twelve known problem
// patterns. Each file is tested in a context of its own; nothing of the open log folder changes.
namespace skalorin::reports {

enum ScanKind : int {
  kScanEmergency = 0,     // "Flight mode Emergency"
  kScanCompassCount = 1,  // "Compass warnings (>20)"
  kScanCompassTime = 2,   // "Compass warnings (>5sec)"
  kScanVoltWarn2 = 3,     // "Voltage warning 2 (>5)"
  kScanVoltageBelow = 4,  // "Voltage < FindValue"
  kScanStickCalib = 5,    // "Stick calibration (5%)"
  kScanTeamMode = 6,      // "Teammode"
  kScanFindValue = 7,     // "Edit/Find (1)"
  kScanSensor = 8,        // "Sensor_xxxxx"
  kScanSensorFW = 9,      // "Sensor+FW"
  kScanPX4Emergency = 10, // "PX4 Emergency"
  kScanPX4Text = 11,      // "PX4 Textoverview"
};
inline constexpr int kScanKinds = 12;

// The data-source tags of the first quick-chart edit that pick the files of kind 7.
inline constexpr int kFindGps = 1, kFindRemote = 2, kFindSensor = 3, kFindH501 = 91;

struct ScanOptions {
  int kind = kScanEmergency;
  model::LogSettings settings;
  bool vehicleFilter = false;                 // cbVehicleType
  int vehicleFilterIndex = 1;                 // rgVehicleType: the type code is the index + 1
  QString searchText;                         // cbxSearch: the threshold of kind 4, the value of kind 7
  QString columnName;                         // LabeledEdit1: the column of kind 7
  int columnSource = 0;                       // LabeledEdit1.Tag: the files of kind 7
  int folderVehicleType = model::kVtTyphoonH; // the open folder's type (kinds 8 and 9)
  // How the MAVLink reader decodes the files of kinds 10 and 11 (the scan sets its two scan flags).
  mavlink::SensorPlusOptions sensorPlus;
};

// The masks of a kind's files, in the order they are listed in every folder.
QStringList ScanMasks(const ScanOptions &options);

// The threshold of kind 4 from the search text ("," read as "."); 9.9 when the text is no number.
// `text` gets the text the search box should show.
double VoltageThreshold(QString &text);

// The outcome of one file.
struct ScanFileResult {
  bool match = false;
  bool unreadable = false;
  QString searchValue;                  // the value the kind looks for, when the file was tested
  flightlog::DeferredReporter messages; // what reading the file reported
};

// The type check of the telemetry tests over a loaded file: true when the file is to be skipped.
// It settles the file's flight-mode column and vehicle type in `context`.
bool CheckLogType(const model::LineList &lines, model::LogContext &context, const ScanOptions &options);

// The tests of the kinds that read a file's lines. Each takes the loaded file and its context.
bool ScanEmergency(const model::LineList &lines, model::LogContext &context, const ScanOptions &options,
                   QString &searchValue);
bool ScanCompassCount(const model::LineList &lines, model::LogContext &context, const ScanOptions &options,
                      QString &searchValue);
bool ScanCompassTime(const model::LineList &lines, model::LogContext &context, const ScanOptions &options,
                     QString &searchValue);
bool ScanVoltWarn2(const model::LineList &lines, model::LogContext &context, const ScanOptions &options,
                   QString &searchValue);
bool ScanVoltageBelow(const model::LineList &lines, model::LogContext &context, const ScanOptions &options,
                      double threshold);
bool ScanStickCalib(const model::LineList &lines, QString &searchValue);
bool ScanTeamMode(const model::LineList &lines);
bool ScanFindValue(const model::LineList &lines, model::LogContext &context, const ScanOptions &options);
bool ScanSensorFW(const QString &file);

// Tests one file for the kind of the options (kind 4 with the threshold already read). The MAVLink
// kinds decode the file with the MAVLink reader: an emergency (kind 10) or any status text (kind 11,
// whose texts are reported as time-stamped lines).
ScanFileResult ScanFile(const QString &file, const ScanOptions &options, double threshold);

// A whole scan over the files found below a folder.
struct ScanRun {
  int folders = 0;
  QStringList files;   // the tested files, sorted
  QStringList matches; // the files that show the problem, in file order
  int unreadable = 0;
  QString searchValue; // the last value a tested file looked for (empty: none was tested)
};

// Lists the kind's files below the scan folder (links to folders are not followed), sorted.
ScanRun ListScanFiles(const QString &scanFolder, const ScanOptions &options);

// Tests the files of the run on several threads. `fileDone(index, match)` runs on the calling
// thread after each file, in file order, and the reporter hears there what each file reported.
void RunScan(ScanRun &run, const ScanOptions &options, double threshold, Reporter &reporter,
             const std::function<void(int, bool)> &fileDone);

} // namespace skalorin::reports
