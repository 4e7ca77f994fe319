/*
 * Tests log files for one chosen problem pattern and gathers those that show it. ListScanFiles
 * turns the kind into file masks and fills a ScanRun; RunScan then hands the files to ScanFile on
 * worker threads and merges the results in file order. ScanFile settles the sensor and MAVLink
 * kinds without loading text lines, while the other kinds get a streamed LineList and a fresh
 * LogContext. The telemetry tests go through CheckLogType first, because it settles the
 * flight-mode column and vehicle type they read from that context.
 */
#include "reports/problem_scan.h"

#include "flightlog/family.h"
#include "mavlink/sensor_header.h"
#include "model/datetime.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/regular_file.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "reports/file_jobs.h"
#include "reports/tree_walk.h"

#include <QFileInfo>

#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace skalorin::reports {

using model::Fields;
using model::LineList;
using model::LogContext;
using model::Trimmed;
using sk_common::StrToFloatN;

namespace {

// A file the text tests look at has more than 10 lines, the header included.
bool LongEnough(const LineList &lines) {
  // The header counts, so the shortest file accepted has ten data rows. This also keeps the fixed
  // reads of lines[0] and lines[3] in CheckLogType inside the list.
  return lines.size() > 10;
}

// The telemetry entry rule: long enough and of a type the scan takes.
bool Enters(const LineList &lines, LogContext &context, const ScanOptions &options) {
  return LongEnough(lines) && !CheckLogType(lines, context, options);
}

// error_flags of a data row as an integer; 0 when it is none.
int ErrorFlags(const Fields &fields, int column) {
  return sk_common::StrToIntDef(Trimmed(fields.at(column)), 0);
}

// Kinds 1 and 3: a run of more than `limit` consecutive rows with `bit` in error_flags.
bool FlagRun(const LineList &lines, const LogContext &context, int bit, int limit) {
  const int column = context.errorFlagsColumn();
  Fields fields;
  int run = 0;
  for (qsizetype k = 1; k < lines.size(); ++k) {
    fields.split(lines[k]);
    if (fields.size() <= column)
      return false; // a row too short ends the reading
    // The flags are a bit mask: 34 (0x22) counts for bit 0x20 and for bit 0x02. One row without
    // the bit restarts the count, so a limit of 5 needs six flagged rows in succession.
    if (ErrorFlags(fields, column) & bit) {
      if (++run > limit)
        return true;
    } else {
      run = 0;
    }
  }
  return false;
}

} // namespace

QStringList ScanMasks(const ScanOptions &options) {
  switch (options.kind) {
  case kScanStickCalib:
  case kScanTeamMode:
    return {QStringLiteral("Remote_*.csv")};
  case kScanFindValue:
    switch (options.columnSource) {
    case kFindGps:
      return {QStringLiteral("RemoteGPS_*.csv")};
    case kFindRemote:
      return {QStringLiteral("Remote_*.csv")};
    case kFindSensor:
      return {}; // a binary sensor file has no text columns to search
    case kFindH501:
      return {QStringLiteral("H501_*.csv")};
    default:
      return {QStringLiteral("Telemetry_*.csv")};
    }
  case kScanSensor:
  case kScanSensorFW:
    // The type of the open folder decides here, because no file has been read yet when the masks
    // are chosen.
    if (options.folderVehicleType == model::kVtTyphoonHPlus)
      return {QStringLiteral("Sensor_*.txt")};
    return {QStringLiteral("Sensor_*.bin"), QStringLiteral("*.sky")};
  case kScanPX4Emergency:
  case kScanPX4Text:
    return {QStringLiteral("*.tlog"), QStringLiteral("Sensor_*.txt"), QStringLiteral("yuneec_*.log")};
  default:
    return {QStringLiteral("Telemetry_*.csv")};
  }
}

double VoltageThreshold(QString &text) {
  // A decimal comma is accepted: "10,5" becomes "10.5", and the caller's text is changed with it.
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  text = text.trimmed();
  const QByteArray bytes = text.toLatin1();
  double value = 0;
  // from_chars ignores the locale and stops at the first character that does not fit, so the end
  // pointer must reach the end of the text. "10V" stops after "10" and falls back to 9.9; "inf"
  // parses but fails the finite test.
  const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
  if (bytes.isEmpty() || error != std::errc() || end != bytes.constData() + bytes.size() ||
      !std::isfinite(value)) {
    text = QStringLiteral("9.9");
    return 9.9;
  }
  return value;
}

bool CheckLogType(const LineList &lines, LogContext &context, const ScanOptions &options) {
  Fields fields(lines[0]);
  if (fields.size() < 20) // too short for a telemetry header
    return true;
  model::FModeFinden(fields, context);
  // The type comes from the third data row, so callers must have checked the length before.
  fields.split(lines[3]);
  const int column = context.vehicleTypeColumn();
  if (!fields.has(column))
    return true;
  // INT_MIN serves as the mark for "no integer", which keeps 0 usable as a type read from the
  // file.
  const int type = sk_common::StrToIntDef(fields[column], INT_MIN);
  if (type == INT_MIN) // no integer vehicle type: not a file the scan can type
    return true;
  // A context already set to the H Plus keeps that type; otherwise the row's type is stored in
  // eight bits and OverwriteVT is applied to the context.
  if (context.vehicleType != model::kVtTyphoonHPlus) {
    context.vehicleType = quint8(type);
    model::OverwriteVT(context);
  }
  // The filter compares the number read from the row, not the context's type. Index 1 accepts type
  // 2; without the filter every file typed this far is taken.
  return options.vehicleFilter && type != options.vehicleFilterIndex + 1;
}

bool ScanEmergency(const LineList &lines, LogContext &context, const ScanOptions &options,
                   QString &searchValue) {
  if (!Enters(lines, context, options))
    return false;
  // The emergency code depends on the vehicle type, so it can only be chosen after Enters has
  // settled the context.
  if (flightlog::FamilyOf(context.vehicleType).mavlink)
    searchValue = QStringLiteral("EMERGENCY");
  else if (context.vehicleType == model::kVtBlade350)
    searchValue = QStringLiteral("8");
  else
    searchValue = QStringLiteral("12");
  const QByteArray value = searchValue.toLatin1();
  const int tag = context.fModeColumn;
  Fields fields;
  int count = 0;
  for (qsizetype k = 1; k < lines.size(); ++k) {
    fields.split(lines[k]);
    if (fields.size() <= tag)
      return false;
    // The three rows need not be consecutive: count is not reset by other modes in between.
    if (Trimmed(fields[tag]) == QByteArrayView(value) && ++count >= 3)
      return true;
  }
  return false;
}

bool ScanCompassCount(const LineList &lines, LogContext &context, const ScanOptions &options,
                      QString &searchValue) {
  if (!Enters(lines, context, options))
    return false;
  // Set only for a file that passed the entry rule. A skipped file leaves the value empty, which
  // RunScan takes as "not tested".
  searchValue = QStringLiteral("32");
  return FlagRun(lines, context, 0x20, 20);
}

bool ScanCompassTime(const LineList &lines, LogContext &context, const ScanOptions &options,
                     QString &searchValue) {
  if (!Enters(lines, context, options))
    return false;
  searchValue = QStringLiteral("32");
  const int column = context.errorFlagsColumn();
  Fields fields;
  qint64 runStart = 0; // milliseconds; 0: no run
  for (qsizetype k = 1; k < lines.size(); ++k) {
    fields.split(lines[k]);
    if (fields.size() <= column)
      return false;
    if (!(ErrorFlags(fields, column) & 0x20)) {
      runStart = 0;
      continue;
    }
    // Whole milliseconds: a run of exactly five seconds is not lost to rounding.
    const qint64 time = model::Round(model::ZeitToDT(fields[0], 2) * model::kMSecsPerDay);
    if (runStart == 0)
      runStart = time;
    // The span runs from the first flagged row to the current one, however many rows lie between.
    // Flagged rows from 12:00:00 to 12:00:05 give 5000 and match; a single flagged row gives 0.
    if (time - runStart >= 5000)
      return true;
  }
  return false;
}

bool ScanVoltWarn2(const LineList &lines, LogContext &context, const ScanOptions &options,
                   QString &searchValue) {
  if (!Enters(lines, context, options))
    return false;
  searchValue = QStringLiteral("2");
  return FlagRun(lines, context, 0x02, 5);
}

bool ScanVoltageBelow(const LineList &lines, LogContext &context, const ScanOptions &options,
                      double threshold) {
  if (!Enters(lines, context, options))
    return false;
  const int tag = context.fModeColumn;
  Fields fields;
  for (qsizetype k = 1; k < lines.size(); ++k) {
    fields.split(lines[k]);
    // Unlike the flag tests, a short row or one that fails the vehicle check is passed over and
    // the reading goes on. The type field stands two columns after the flight mode.
    if (fields.size() <= tag + 2 || !model::CheckVT(context, fields[tag + 2], fields[tag]))
      continue;
    const QByteArrayView volts = Trimmed(fields[model::telemetry::kVoltage]);
    if (volts.isEmpty()) // no reading is no low voltage
      continue;
    // One reading strictly below the threshold is enough; a reading equal to it does not count.
    if (StrToFloatN(volts) < threshold)
      return true;
  }
  return false;
}

bool ScanStickCalib(const LineList &lines, QString &searchValue) {
  if (!LongEnough(lines))
    return false;
  searchValue = QStringLiteral("2048");
  // Indexed by column number 1 to 4, so element 0 stays unused.
  std::array<qsizetype, 5> centred{};
  Fields fields;
  for (qsizetype k = 1; k < lines.size(); ++k) {
    fields.split(lines[k]);
    if (fields.size() < 5)
      continue;
    for (int c = 1; c <= 4; ++c) {
      const double v = StrToFloatN(fields[c]);
      // Both bounds are exclusive: the whole numbers 2047, 2048 and 2049 count as centred.
      if (v > 2046 && v < 2050)
        ++centred[std::size_t(c)];
    }
  }
  // A stick at rest in fewer than one row in twenty is not calibrated.
  const qsizetype limit = lines.size() / 20;
  // One column below the limit is enough. With 200 lines the limit is 10, so a stick centred in 9
  // rows matches; below 20 lines the integer division gives 0 and nothing can match.
  for (int c = 1; c <= 4; ++c)
    if (centred[std::size_t(c)] < limit)
      return true;
  return false;
}

bool ScanTeamMode(const LineList &lines) {
  if (!LongEnough(lines))
    return false;
  Fields fields;
  for (qsizetype k = 1; k < lines.size(); ++k) {
    fields.split(lines[k]);
    if (fields.size() <= model::remote::kPanMode)
      continue;
    if (std::trunc(StrToFloatN(fields[model::remote::kPanMode])) == model::remote::kPanTeamMode)
      return true;
  }
  return false;
}

bool ScanFindValue(const LineList &lines, LogContext &context, const ScanOptions &options) {
  // Deriving this from ScanMasks keeps the type check tied to the files really listed. The other
  // sources skip it, as it expects a telemetry header.
  const bool telemetry = ScanMasks(options) == QStringList{QStringLiteral("Telemetry_*.csv")};
  if (!LongEnough(lines) || (telemetry && CheckLogType(lines, context, options)))
    return false;
  const char separator = options.columnSource == kFindH501 ? model::kH501Separator : ',';
  const QByteArray name = options.columnName.toUtf8();
  const QByteArray value = options.searchText.toUtf8();
  Fields fields(lines[0], separator);
  qsizetype column = -1;
  // Column 0 is left out of the search, and the first of several equal names wins. Names must
  // match byte for byte, without trimming.
  for (qsizetype i = 1; i < fields.size() && column < 0; ++i)
    if (fields[i] == QByteArrayView(name))
      column = i;
  if (column < 0)
    return false;
  for (qsizetype k = 1; k < lines.size(); ++k) {
    fields.split(lines[k], separator);
    if (fields.size() <= column)
      return false;
    if (fields[column] == QByteArrayView(value))
      return true;
  }
  return false;
}

bool ScanSensorFW(const QString &file) {
  if (QFileInfo(file).size() <= 18)
    return false;
  // A path with this suffix matches by size alone, without its header being read.
  if (file.indexOf(QLatin1String(".sky"), 1) > 0)
    return true;
  mavlink::TarrFW fields;
  return mavlink::ReadSensorHeader(file, fields) > 2;
}

ScanFileResult ScanFile(const QString &file, const ScanOptions &options, double threshold) {
  ScanFileResult result;
  switch (options.kind) {
  case kScanSensor:
    result.match = QFileInfo(file).size() > 18;
    return result;
  case kScanSensorFW:
    result.match = ScanSensorFW(file);
    return result;
  case kScanPX4Emergency:
  case kScanPX4Text: {
    // The temporary file object only probes whether the file opens, so that an unreadable file is
    // counted apart from one without a match.
    if (!model::RegularFile(file).isOpen()) {
      result.unreadable = true;
      return result;
    }
    mavlink::SensorPlusOptions decode = options.sensorPlus;
    // The decoder's track, grid and CSV outputs are switched off in a copy of the options; the
    // caller's options stay as they are.
    decode.track = decode.grid = decode.writeCsv = false;
    decode.emergencyScan = options.kind == kScanPX4Emergency;
    decode.textOverview = options.kind == kScanPX4Text;
    result.match = mavlink::ShowSensorPlus(file, decode, result.messages).result;
    return result;
  }
  default:
    break;
  }
  LineList lines; // streamed: each scan goes through it once from the start
  const model::ShortenedLog shortened(lines, file, result.messages);
  if (!lines.stream(file)) {
    result.unreadable = true;
    return result;
  }
  LogContext context;
  context.settings = options.settings;
  model::GetDefVT(context);
  context.fModeColumn = 19; // until the header names the flight-mode column
  switch (options.kind) {
  case kScanEmergency:
    result.match = ScanEmergency(lines, context, options, result.searchValue);
    break;
  case kScanCompassCount:
    result.match = ScanCompassCount(lines, context, options, result.searchValue);
    break;
  case kScanCompassTime:
    result.match = ScanCompassTime(lines, context, options, result.searchValue);
    break;
  case kScanVoltWarn2:
    result.match = ScanVoltWarn2(lines, context, options, result.searchValue);
    break;
  case kScanVoltageBelow:
    result.match = ScanVoltageBelow(lines, context, options, threshold);
    break;
  case kScanStickCalib:
    result.match = ScanStickCalib(lines, result.searchValue);
    break;
  case kScanTeamMode:
    result.match = ScanTeamMode(lines);
    break;
  case kScanFindValue:
    result.match = ScanFindValue(lines, context, options);
    break;
  default:
    break;
  }
  return result;
}

ScanRun ListScanFiles(const QString &scanFolder, const ScanOptions &options) {
  ScanRun run;
  const QStringList folders = ListTreeFolders(scanFolder);
  run.folders = int(folders.size());
  run.files = ListTreeFiles(folders, ScanMasks(options));
  // The sorted order fixes the index that fileDone receives and the order of the matches.
  SortPaths(run.files);
  return run;
}

void RunScan(ScanRun &run, const ScanOptions &options, double threshold, Reporter &reporter,
             const std::function<void(int, bool)> &fileDone) {
  const int count = int(run.files.size());
  // The first lambda runs on the workers and only reads run.files, which must not change
  // meanwhile. The second changes the run on the calling thread and therefore needs no lock.
  ForEachFile<ScanFileResult>(
      count, flightlog::WorkerCount(count), [&](int i) { return ScanFile(run.files[i], options, threshold); },
      [&](int i, ScanFileResult &&result) {
        result.messages.replayTo(reporter);
        if (result.unreadable)
          ++run.unreadable;
        // Files that were skipped have no search value and must not erase the one from an earlier
        // file.
        if (!result.searchValue.isEmpty())
          run.searchValue = result.searchValue;
        // Matches and the unreadable count are added to what the run already holds, so a repeated
        // scan needs a fresh ScanRun.
        if (result.match)
          run.matches << run.files[i];
        if (fileDone)
          fileDone(i, result.match);
      });
}

} // namespace skalorin::reports
