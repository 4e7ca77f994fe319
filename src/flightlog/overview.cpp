#include "flightlog/overview.h"

#include "flightlog/family.h"
#include "flightlog/log_files.h"
#include "flightlog/overview_fields.h"
#include "flightlog/overview_track.h"
#include "flightlog/overview_workers.h"
#include "model/datetime.h"
#include "model/format.h"
#include "model/line_list.h"
#include "model/log_formats.h"
#include "model/regular_file.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace skalorin::flightlog {

using model::Fields;
using model::LineList;
using model::LogContext;
using sk_common::StrToFloatN;

namespace {

const QString kBadRecords = QStringLiteral("ungültige Daten Datensätze");

// A field read as a 32-bit integer, `fallback` when it is none.
int IntField(QByteArrayView field, int fallback) {
  return sk_common::StrToIntDef(model::Trimmed(field), fallback);
}

// Flight modes as IsFlyingMode reads them for one vehicle type; a mode like the record's before
// gives its answers (for a record found valid and for one found not) again.
class FlyingModes {
public:
  explicit FlyingModes(int vehicleType) : vehicleType_(vehicleType) {}
  bool flying(QByteArrayView mode, bool valid) {
    if (!last_.same(mode))
      last_.keep(mode, {model::IsFlyingMode(mode, vehicleType_, false),
                        model::IsFlyingMode(mode, vehicleType_, true)});
    return last_.value()[valid];
  }

private:
  int vehicleType_;
  TextMemo<std::array<bool, 2>> last_;
};

int ErrorFlags(QByteArrayView field) {
  return IntField(field, 0);
}

// The log streamed: the scanners go through it once, and a thread holds its line index and a window
// of the file, not the whole file.
bool LoadLog(LineList &lines, const QString &file, Reporter &reporter) {
  if (lines.stream(file))
    return true;
  ReportUnreadable(reporter, file);
  return false;
}

// Called for every line a scanner has passed: now and then the window behind it is given back.
inline void Passed(LineList &lines, qsizetype i) {
  if ((i & 0xFFF) == 0)
    lines.releaseBefore(i);
}

// A file another program shortened while it was scanned gave the records up to its new end.
void ReportShortened(const LineList &lines, const QString &file, Reporter &reporter) {
  if (lines.shortened())
    reporter.log(model::ShortenedWhileRead(file));
}

// Limits of the battery values a family accepts: maxima below `maxBelow`, minima above `minAbove`.
struct VoltLimits {
  double maxBelow, minAbove;
};

// The part of the scan every family shares: counts, times, segments, maxima and the GPS values.
class Scan {
public:
  Scan(FlightStats &stats, VoltLimits limits) : s_(stats), limits_(limits) {}

  void voltage(double volts) {
    if (volts > s_.umax && volts < limits_.maxBelow)
      s_.umax = volts;
  }

  // A flying record. `homeAllowed` says whether its coordinates may become the start point.
  void flying(double time, double height, double speed, double volts, double lat, double lon,
              bool homeAllowed) {
    if (!s_.inFlight) { // a new segment begins
      if (s_.segmentStart < 999999)
        s_.duration += s_.last - s_.segmentStart;
      s_.segmentStart = 999999;
    }
    ++s_.flying;
    s_.inFlight = true;
    if (time != 0) {
      s_.last = time;
      s_.start = std::min(s_.start, time);
      s_.segmentStart = std::min(s_.segmentStart, time);
    }
    s_.peak = std::max(s_.peak, height);
    s_.topSpeed = std::max(s_.topSpeed, speed);
    if (volts < s_.umin && volts > limits_.minAbove)
      s_.umin = volts;
    if (lat == 0 || lon == 0)
      return;
    ++s_.gps;
    if (!s_.hasHome && homeAllowed) {
      s_.hasHome = true;
      s_.homeLat = lat;
      s_.homeLon = lon;
      track_.start(lat, lon);
    }
    s_.peakGps = std::max(s_.peakGps, height);
    s_.topSpeedGps = std::max(s_.topSpeedGps, speed);
    if (volts > s_.umaxGps && volts < limits_.maxBelow)
      s_.umaxGps = volts;
    if (volts < s_.uminGps && volts > limits_.minAbove)
      s_.uminGps = volts;
    if (s_.hasHome)
      track_.add(lat, lon);
  }

  void ground() { s_.inFlight = false; }

  void errorFlags(int flags) {
    s_.warnBits |= quint32(flags) & 0xFFFF;
    if (flags & 1)
      s_.warn1 = true;
    if (flags & 2)
      s_.warn2 = true;
  }

  void finish() {
    if (s_.segmentStart < 999999)
      s_.duration += s_.last - s_.segmentStart;
    s_.route = track_.route();
    s_.maxDistance = track_.maxDistance();
  }

private:
  FlightStats &s_;
  VoltLimits limits_;
  OverviewTrack track_;
};

bool ValidHeight(double h) {
  return h >= -1000 && h <= 7999;
}

// Field 0 of a line.
QByteArrayView FirstField(QByteArrayView line, char separator) {
  const qsizetype end = line.indexOf(separator);
  return end < 0 ? line : line.first(end);
}

// The time of the first record whose time can be read, for a scanner that goes through the records
// from the first one on: it gives every record's line, until one has a time. The file is not read
// again for it.
template <typename TimeOf>
void FirstTime(QByteArrayView line, char separator, FlightStats &stats, TimeOf timeOf) {
  if (stats.firstTime == 0)
    stats.firstTime = timeOf(FirstField(line, separator));
}

// The time of the last record (from line `first` on) whose time can be read: the lines from the end.
template <typename TimeOf>
void LastTime(const LineList &lines, qsizetype first, char separator, FlightStats &stats, TimeOf timeOf) {
  for (qsizetype i = lines.size() - 1; i >= first && stats.tend == 0; --i)
    stats.tend = timeOf(FirstField(lines[i], separator));
}

} // namespace

namespace {

// The columns of a telemetry record the overview reads, in the order they are picked.
enum TelemetryColumn {
  kTime,
  kVolts,
  kHeight,
  kLat,
  kLon,
  kSpeed,
  kGpsUsed,
  kImu,
  kMode,
  kType,
  kFlags,
  kPicked
};

// The fields of a record split by RecordFields, picked as MarkedLine::pick does.
void Pick(const RecordFields &fields, const qsizetype *columns, int count, QByteArrayView *out) {
  for (int s = 0; s < count; ++s)
    out[s] = fields.at(columns[s]);
}
template <class Bits, int Words>
void Pick(const model::MarkedLine<Bits, Words> &fields, const qsizetype *columns, int count,
          QByteArrayView *out) {
  fields.pick(columns, count, out);
}

// The overview's reading of a ground-station telemetry log, given its lines block by block as the
// file is read: the header and the vehicle type from the first lines, then each record once, its
// fields found from the separator marks of its block.
class TelemetryScan {
public:
  TelemetryScan(FlightStats &stats, LogContext &context) : stats_(stats), context_(context) {}

  void lines(const LineList &lines, qsizetype end, const model::SeparatorMarks &marks) {
    if (!began_) {
      if (end <= 2)
        return; // the vehicle type is read from line 2
      began_ = true;
      headerOk_ = Fields(lines[0]).size() >= 21;
      if (!headerOk_)
        return;
      stats_.dataOk = model::ReadTelemetryVehicleType(lines, context_);
      records_.emplace(stats_, context_);
    }
    if (records_)
      model::bits::WithFastestBits([&]<class Bits>() { records_->read<Bits>(lines, end, marks); });
  }

  // After the last line: the scan's counts, or what was wrong with the log.
  void finish(const LineList &lines, Reporter &reporter) {
    if (lines.size() <= 2)
      return;
    reporter.status(1, QString::number(lines.size() - 1));
    if (!headerOk_) {
      reporter.logError(8505, kBadRecords);
      return;
    }
    records_->finish();
    LastTime(lines, 1, ',', stats_,
             [this](QByteArrayView t) { return model::ZeitToDT(t, context_.vehicleType); });
  }

private:
  class Records {
  public:
    Records(FlightStats &stats, const LogContext &context)
        : stats_(stats), context_(context), tag_(context.fModeColumn),
          hplus_(context.vehicleType == model::kVtTyphoonHPlus),
          emergency_(context.vehicleType == model::kVtBlade350 ? "8" : "12"), scan_(stats, {200, 1}),
          clock_(context.vehicleType),
          modes_(context.vehicleType), columns_{0, 2, 4, 5, 6, 7, 8, 15, tag_, tag_ + 2, tag_ + 3} {}

    template <class Bits>
    void read(const LineList &lines, qsizetype end, const model::SeparatorMarks &marks) {
      const auto use = [this](const auto &fields) { record(fields); };
      for (; next_ < end; ++next_) {
        const QByteArrayView line = lines[next_];
        FirstTime(line, ',', stats_,
                  [this](QByteArrayView t) { return model::ZeitToDT(t, context_.vehicleType); });
        if (context_.skipsE7Record(line))
          continue;
        if (!model::WithMarkedLine<Bits>(marks, lines.offset(next_), line, use))
          record(split_.split(line));
      }
    }

    void finish() { scan_.finish(); }

  private:
    template <class Line> void record(const Line &fields) {
      if (fields.size() < 21)
        return;
      QByteArrayView *const f = picked_;
      Pick(fields, columns_.data(), kPicked, f);
      if (!model::CheckVT(context_, f[kType], f[kMode]))
        return;
      const double height = heights_.read(f[kHeight]);
      if (!ValidHeight(height))
        return;
      const double speed = speeds_.read(f[kSpeed]);
      if (FieldIs(f[kImu], "231") && StrToFloatN(fields.at(3)) > 0)
        stats_.simulator = true;
      const double volts = voltages_.read(f[kVolts]);
      scan_.voltage(volts);
      const bool valid = model::HPlusRecordValid(context_.settings, height, previousSpeed_, speed);
      if (modes_.flying(f[kMode], valid)) {
        const double time = clock_.read(f[kTime]);
        const double lat = StrToFloatN(model::Trimmed(f[kLat]));
        const double lon = StrToFloatN(model::Trimmed(f[kLon]));
        const bool used = IsTrue(f[kGpsUsed]);
        if (!hplus_) {
          scan_.errorFlags(flags_.read(f[kFlags]));
          if (FieldIs(f[kMode], emergency_))
            stats_.warnBits |= kEmergencyBit;
        }
        scan_.flying(time, height, speed, volts, lat, lon, used);
      } else {
        scan_.ground();
      }
      previousSpeed_ = speed;
    }

    FlightStats &stats_;
    const LogContext &context_;
    const int tag_;
    const bool hplus_;
    const QByteArrayView emergency_;
    Scan scan_;
    StampReader clock_;
    NumberReader heights_, speeds_, voltages_;
    FlyingModes modes_;
    MemoReader<int, ErrorFlags> flags_;
    double previousSpeed_ = 0;
    const std::array<qsizetype, kPicked> columns_;
    QByteArrayView picked_[kPicked]; // a record's fields (kept here: set up once, not per record)
    RecordFields split_;             // for a record the marks do not hold
    qsizetype next_ = 1;
  };

  FlightStats &stats_;
  LogContext &context_;
  bool began_ = false, headerOk_ = false;
  std::optional<Records> records_;
};

} // namespace

FlightStats WerteTelemetry(const QString &file, LogContext &context, Reporter &reporter) {
  FlightStats stats;
  LineList lines;
  TelemetryScan scan(stats, context);
  const bool read = lines.stream(
      file, model::kGroundStationSeparator,
      [&](qsizetype, qsizetype end, const model::SeparatorMarks &marks) { scan.lines(lines, end, marks); });
  if (!read)
    ReportUnreadable(reporter, file);
  scan.finish(lines, reporter);
  ReportShortened(lines, file, reporter);
  stats.vehicleType = context.vehicleType;
  return stats;
}

FlightStats H501Werte(const QString &file, const QString &key, LogContext &context, Reporter &reporter) {
  FlightStats stats;
  LineList lines;
  LoadLog(lines, file, reporter);
  if (lines.size() > 1)
    reporter.status(1, QString::number(lines.size() - 1));
  const double date = model::DateFromPrefix(key);
  StampReader clock(model::kZeitH501);
  auto timeOf = [date, &clock](QByteArrayView text) {
    const double timeOfDay = clock.read(text);
    return timeOfDay == 0 ? 0 : date + timeOfDay;
  };
  Scan scan(stats, {110, 0});
  RecordFields fields;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    Passed(lines, i);
    FirstTime(lines[i], ';', stats, timeOf);
    fields.split(lines[i], ';');
    if (fields.size() < 18) {
      reporter.logError(8370, kBadRecords);
      continue;
    }
    if (IntField(fields[1], 0) > 0)
      stats.dataOk = true;
    const double height = StrToFloatN(fields[4]) * 10; // field 4 is in tens of metres
    if (!ValidHeight(height))
      continue;
    const double speed = fields.size() > 19 ? StrToFloatN(fields[19]) / 10 : 0;
    const double volts = StrToFloatN(fields[9]);
    const double time = timeOf(fields[0]);
    scan.voltage(volts);
    scan.flying(time, height, speed, volts, StrToFloatN(fields[2]), StrToFloatN(fields[3]), true);
  }
  scan.finish();
  LastTime(lines, 1, ';', stats, timeOf);
  ReportShortened(lines, file, reporter);
  stats.vehicleType = context.vehicleType;
  return stats;
}

FlightStats BrWerte(const QString &file, LogContext &context, Reporter &reporter) {
  FlightStats stats;
  LineList lines;
  LoadLog(lines, file, reporter);
  if (lines.size() > 9) {
    stats.dataOk = lines[5].contains("DroneSN") && lines[8].contains("flightMode");
    context.androidUtc = lines[2].contains("ndroid");
    reporter.status(1, QString::number(lines.size() - 1));
    Scan scan(stats, {110, 0});
    StampReader clock(model::kZeitBreeze, context.androidUtc);
    const auto timeOf = [&](QByteArrayView t) {
      return model::ZeitToDT(t, model::kZeitBreeze, context.androidUtc);
    };
    RecordFields fields;
    for (qsizetype i = 9; i < lines.size(); ++i) {
      Passed(lines, i);
      FirstTime(lines[i], ',', stats, timeOf);
      fields.split(lines[i]);
      if (fields.size() <= 20) {
        reporter.logError(8287, kBadRecords);
        continue;
      }
      const double height = StrToFloatN(fields[10]) / 100; // centimetres
      if (!ValidHeight(height))
        continue;
      const double battery = StrToFloatN(fields[21]) / 2.55; // 0..255 to percent
      const int flags = IntField(fields[19], 0);
      scan.errorFlags(flags);
      if (flags & 4)
        stats.warnBits |= kEmergencyBit;
      const double time = clock.read(fields[0]);
      scan.voltage(battery);
      if (model::IsFlyingMode(fields[14], model::kVtBreeze, true))
        scan.flying(time, height, 0, battery, BreezeCoordinate(fields[12]), BreezeCoordinate(fields[13]),
                    true);
      else
        scan.ground();
    }
    scan.finish();
    LastTime(lines, 9, ',', stats, timeOf);
  }
  ReportShortened(lines, file, reporter);
  stats.vehicleType = context.vehicleType;
  return stats;
}

const OverviewCells &OverviewHeader() {
  static const OverviewCells header{QString(),
                                    QStringLiteral("Datum"),
                                    QStringLiteral("von"),
                                    QStringLiteral("bis"),
                                    QStringLiteral("Dauer"),
                                    QStringLiteral("Gipfelhöhe"),
                                    QStringLiteral("Entfernung"),
                                    QStringLiteral("Strecke"),
                                    QStringLiteral("Höchstgeschw."),
                                    QStringLiteral("Umax"),
                                    QStringLiteral("Umin")};
  return header;
}

namespace {

double RoundToSeconds(double days) {
  return double(model::Round(days * model::kSecsPerDay)) / model::kSecsPerDay;
}

bool Imperial(const LogContext &context) {
  return context.settings.speedUnit == model::SpeedUnit::MilesPerHour;
}

QString Length(double metres, const LogContext &context) {
  if (Imperial(context))
    return model::FormatFloat(u"0.0", metres / 0.3048) + QStringLiteral("ft");
  return model::FormatFloat(u"0.0", metres) + QStringLiteral("m");
}

QString Speed(double ms, const LogContext &context) {
  if (ms == 0)
    return {};
  if (Imperial(context))
    return model::FormatFloat(u"0.0", ms * 2.2369362920544) + QStringLiteral("mph");
  return model::FormatFloat(u"0.0", ms * 3.6) + QStringLiteral("km/h");
}

QString Battery(double value, const LogContext &context) {
  if (FamilyOf(context.vehicleType).batteryInPercent)
    return QString::number(model::Round(value)) + QStringLiteral("%");
  return model::FormatFloat(u"0.0", value) + QStringLiteral("V");
}

QString Date(double t) {
  return model::FormatDateTime(u"yyyy-mm-dd", t);
}
QString Clock(double t) {
  return model::FormatDateTime(u"hh:nn:ss", t);
}

} // namespace

QString FormatDuration(double days) {
  const qint64 seconds = model::Round(days * model::kSecsPerDay);
  if (seconds < 0)
    return {};
  const QString minSec = QStringLiteral("%1:%2")
                             .arg((seconds / 60) % 60, 2, 10, QChar('0'))
                             .arg(seconds % 60, 2, 10, QChar('0'));
  if (seconds < 3600)
    return minSec;
  return QString::number(seconds / 3600) + ':' + minSec;
}

OverviewRow MakeOverviewRow(const QString &key, const FlightStats &stats, const LogContext &context,
                            int &realFlights) {
  OverviewRow row;
  row.cells[0] = key;
  row.warnBits = stats.warnBits;
  row.vehicleType = context.vehicleType;
  if (!stats.dataOk)
    return row;
  auto &c = row.cells;
  const double duration = RoundToSeconds(stats.duration);
  const bool shortFlight = context.vehicleType == model::kVtTyphoonHPlus && context.settings.cleanHPlus &&
                           duration <= 10.0 / model::kSecsPerDay;
  if (!shortFlight && (stats.gps >= 4 || stats.flying >= 4)) {
    const bool withGps = stats.gps >= 4;
    row.form = withGps ? RowForm::C : RowForm::B;
    ++realFlights;
    row.durationDays = duration;
    if (stats.last != 0) { // a flying record with a readable time
      c[1] = Date(stats.start);
      c[2] = Clock(stats.start);
      c[3] = Clock(stats.last);
    }
    c[4] = FormatDuration(duration);
    c[5] = Length(withGps ? stats.peakGps : stats.peak, context);
    if (withGps) {
      c[6] = Length(stats.maxDistance, context);
      c[7] = Length(stats.route, context);
      row.routeMetres = stats.route;
    }
    c[8] = Speed(withGps ? stats.topSpeedGps : stats.topSpeed, context);
    c[9] = Battery(withGps ? stats.umaxGps : stats.umax, context);
    c[10] = Battery(withGps ? stats.uminGps : stats.umin, context);
  } else {
    row.form = RowForm::A;
    if (stats.firstTime != 0) {
      c[1] = Date(stats.firstTime);
      c[2] = Clock(stats.firstTime);
      c[3] = Clock(stats.tend);
      c[4] = FormatDuration(RoundToSeconds(stats.tend - stats.firstTime));
    }
    c[9] = Battery(stats.umax, context);
  }
  if (stats.simulator)
    c[6] = QStringLiteral("Simulatorflug");
  if (stats.warn1)
    c[10] += QStringLiteral(" !");
  if (stats.warn2)
    c[10] += QStringLiteral("!");
  return row;
}

std::vector<OverviewCells> Overview::table() const {
  std::vector<OverviewCells> all;
  all.reserve(rows.size() + 2);
  all.push_back(header);
  for (const OverviewRow &row : rows)
    all.push_back(row.cells);
  if (hasTotals)
    all.push_back(totals);
  return all;
}

namespace {

OverviewCells Totals(const Overview &overview, const model::LogSettings &settings) {
  double duration = 0, route = 0;
  for (const OverviewRow &row : overview.rows) {
    duration += row.durationDays;
    route += row.routeMetres;
  }
  OverviewCells t;
  t[0] = QStringLiteral("Summen");
  t[1] = QStringLiteral(" Flüge: ") + QString::number(overview.realFlights);
  const qint64 seconds = model::Round(duration * model::kSecsPerDay);
  const QString clock = QStringLiteral("%1:%2:%3")
                            .arg((seconds / 3600) % 24, 2, 10, QChar('0'))
                            .arg((seconds / 60) % 60, 2, 10, QChar('0'))
                            .arg(seconds % 60, 2, 10, QChar('0'));
  const qint64 days = seconds / 86400;
  t[4] = days < 1 ? clock : QString::number(days) + QStringLiteral("d ") + clock;
  const double hours = duration * 24;
  if (settings.speedUnit == model::SpeedUnit::MilesPerHour) {
    const double miles = route / 1609.344;
    t[7] = model::FormatFloat(u"0.00", miles) + QStringLiteral("mi");
    if (hours > 0)
      t[8] = QStringLiteral("Ø ") + model::FormatFloat(u"0.00", miles / hours) + QStringLiteral("mph");
  } else {
    const double km = route / 1000;
    t[7] = model::FormatFloat(u"0.00", km) + QStringLiteral("km");
    if (hours > 0)
      t[8] = QStringLiteral("Ø ") + model::FormatFloat(u"0.00", km / hours) + QStringLiteral("km/h");
  }
  return t;
}

} // namespace

namespace {

// One flight read on a worker thread: its statistics, its context and what it reported.
struct FlightScan {
  FlightStats stats;
  LogContext context;
  DeferredReporter messages;
};

// The log of flight `key`.
QString FlightFile(const QString &folder, const FolderProbe &probe, const QString &key) {
  return FamilyOf(probe.layout).logFile(folder, probe.kpath, key);
}

FlightScan ScanFlight(const QString &folder, const FolderProbe &probe, const model::LogSettings &settings,
                      const QString &key) {
  FlightScan scan;
  // Each file in a context of its own: what one file tells about the vehicle stays with it.
  LogContext &context = scan.context;
  context.settings = settings;
  context.vehicleType = probe.vehicleType;
  model::OverwriteVT(context);
  const LogFamily &family = FamilyOf(probe.layout);
  if (family.overviewScan)
    scan.stats = family.overviewScan(family.logFile(folder, probe.kpath, key), key, context, scan.messages);
  return scan;
}

// The flights' logs by falling size: a long flight is begun first, not last on a thread of its own.
std::vector<int> ScanOrder(const QString &folder, const FolderProbe &probe) {
  std::vector<qint64> sizes;
  sizes.reserve(std::size_t(probe.keys.size()));
  for (const QString &key : probe.keys)
    sizes.push_back(QFileInfo(FlightFile(folder, probe, key)).size());
  return LargestFirst(sizes);
}

} // namespace

Overview BuildOverview(const QString &folder, const FolderProbe &probe, const model::LogSettings &settings,
                       Reporter &reporter) {
  Overview overview;
  overview.header = OverviewHeader();
  overview.files = probe.count();
  overview.rows.reserve(std::size_t(probe.count()));
  overview.hasTotals = !probe.isMavlink();
  if (probe.isMavlink()) {
    for (const QString &key : probe.keys) {
      OverviewRow row;
      row.cells[0] = key;
      overview.rows.push_back(row);
    }
  } else {
    const int count = int(probe.keys.size());
    RunInOrder<FlightScan>(
        count, WorkerCount(count), [&](int i) { return ScanFlight(folder, probe, settings, probe.keys[i]); },
        [&](int i, FlightScan &&scan) {
          scan.messages.replayTo(reporter);
          overview.rows.push_back(
              MakeOverviewRow(probe.keys[i], scan.stats, scan.context, overview.realFlights));
          overview.lastEnd = scan.stats.tend;
        },
        ScanOrder(folder, probe));
  }
  const QString files = QStringLiteral("Dateien: ") + QString::number(overview.files);
  if (overview.hasTotals) {
    overview.totals = Totals(overview, settings);
    overview.header[0] = files;
    reporter.status(0, files);
  }
  return overview;
}

namespace {

// A cell as "%14.13s" writes it: its first 13 characters, right-aligned in 14. Text without
// surrogates has a character per unit and is cut and padded directly (a folder of thousands of
// flights writes tens of thousands of cells); other text goes through the formatter.
void AppendDumpCell(QString &line, const QString &cell) {
  for (const QChar c : cell)
    if (c.isSurrogate()) {
      line += model::Format(u"%14.13s", {cell});
      return;
    }
  const qsizetype shown = std::min<qsizetype>(cell.size(), 13);
  line.append(QString(14 - shown, QLatin1Char(' ')));
  line.append(QStringView(cell).first(shown));
}

} // namespace

QStringList OverviewDump(const Overview &overview) {
  QStringList lines{QStringLiteral("{")};
  lines.reserve(qsizetype(overview.rows.size()) + 4);
  auto add = [&lines](const OverviewCells &row) {
    QString line;
    line.reserve(14 * kOverviewColumns);
    for (const QString &cell : row)
      AppendDumpCell(line, cell);
    lines << line;
  };
  add(overview.header);
  for (const OverviewRow &row : overview.rows)
    add(row.cells);
  if (overview.hasTotals)
    add(overview.totals);
  lines << QStringLiteral("}");
  return lines;
}

} // namespace skalorin::flightlog
