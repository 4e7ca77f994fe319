/*
 * Builds the altitude, battery and flight-mode bar series of a flight, plus its title lines, from
 * three kinds of text log. HDiagramm feeds lines one at a time through a HeightCollector, which a
 * details load can drive instead through the same begin, record and finish calls; Breeze and H501
 * logs have loops of their own. All three paths gather altitude points and, in step with them, one
 * class byte per point. Only at the end does addBars sort the points into the six bars, so the two
 * lists must keep equal length and order.
 */
#include "charts/height_profile.h"

#include "charts/chart_strings.h"
#include "charts/record_fields.h"
#include "details/details_table.h"
#include "model/battery.h"
#include "model/datetime.h"
#include "model/format.h"
#include "model/reporter.h"
#include "model/sk_common.h"
#include "model/speed_values.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace skalorin::charts {

namespace {

using model::Fields;
using sk_common::StrToFloatN;

constexpr double kLowest = -1000, kHighest = 7999; // plausible altitudes

// Both ends count as inside. A NaN fails both comparisons and is therefore outside.
bool inRange(double h) {
  return h >= kLowest && h <= kHighest;
}

// Class of a mode by the tables of the families; 0 for a mode that gets no bar.
int classGroundStation(int m) {
  switch (m) {
  case 3:
  case 4:
    return 1;
  case 6:
  case 21:
  case 23:
  case 26:
  case 27:
  case 28:
  case 29:
  case 33:
    return 2;
  case 13:
  case 14:
  case 20:
    return 3;
  case 12:
    return 4;
  case 2:
  case 5:
  case 7:
  case 22:
  case 24:
  case 31:
  case 32:
    return 5;
  case 0:
  case 1:
    return 6;
  default:
    return 0;
  }
}

// The same number means different things in different families: mode 5 is class 1 here but class 5
// in the ground-station table. A new mode belongs in the table of its own family only.
int classHPlus(int m) {
  switch (m) {
  case 5:
    return 1;
  case 6:
    return 2;
  case 12:
  case 13:
    return 3;
  case 4:
    return 5;
  case 7:
    return 6;
  default:
    return 0;
  }
}

int classBlade350(int m) {
  switch (m) {
  case 25:
    return 1;
  case 12:
    return 2;
  case 9:
  case 14:
    return 3;
  case 8:
    return 4;
  case 10:
  case 13:
    return 5;
  case 11:
    return 6;
  default:
    return 0;
  }
}

int classThunderbird(int m) {
  switch (m) {
  case 3:
    return 1;
  case 13:
  case 33:
    return 2;
  case 20:
    return 3;
  case 12:
    return 4;
  case 1:
    return 5;
  case 0:
    return 6;
  default:
    return 0;
  }
}

int classBreeze(int m) {
  switch (m) {
  case 1:
  case 18:
    return 2;
  case 16:
    return 4;
  case 2:
    return 6;
  // Mode 0 ends here too. It is also the fallback FlightModeClass uses for an unreadable Breeze
  // mode, so such a record draws no bar.
  default:
    return 0;
  }
}

int classH501(int m) {
  switch (m) {
  case 7:
    return 2;
  case 0:
    return 3;
  case 1:
  case 2:
  case 4:
    return 5;
  case 3:
  case 5:
  case 6:
    return 6;
  // Unlike the other tables, an unlisted number still gets a bar, class 4. For this family the
  // absence of a bar comes from a field that is no integer, which never gets as far as this table.
  default:
    return 4;
  }
}

// A mode field as StrToIntDef reads it; the usual one or two digits without its general parser.
int modeNumber(QByteArrayView text, int fallback) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.size() == 1 && isDigit(text[0]))
    return text[0] - '0';
  if (text.size() == 2 && isDigit(text[0]) && isDigit(text[1]))
    return (text[0] - '0') * 10 + (text[1] - '0');
  // Reached by empty fields, signs, blanks and longer numbers. "7" and "07" have both returned 7
  // above.
  return sk_common::StrToIntDef(text, fallback);
}

// A strict integer: optional sign and digits only.
bool strictInt(QByteArrayView text, int &value) {
  // Ten characters hold the largest positive int, 2147483647. A ten-digit number beyond it passes
  // this test but is refused by toInt through ok.
  if (text.isEmpty() || text.size() > 10)
    return false;
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

// Peak and ground lines of the title, in metres or feet.
void addPeakTitle(HeightProfile &p, model::SpeedUnit speedUnit) {
  // There is no separate height unit: miles per hour as the speed unit selects feet, and the other
  // speed units select metres. The stored peak stays in metres; just the text is converted.
  const bool feet = speedUnit == model::SpeedUnit::MilesPerHour;
  const QString unit = feet ? QStringLiteral("ft") : QStringLiteral("m");
  auto value = [feet](double metres) { return feet ? metres / model::kMetresPerFoot : metres; };
  p.title << QString::fromUtf8(RSGIPFEL) + QStringLiteral(": ") + model::Format("%f", {value(p.peak)}) + unit;
}

int rowOf(const HeightInput &in, qsizetype line) {
  // Without a table the line index serves as the row. With one, a line outside the vector gives
  // -1, the same value RowsOfLines uses for a line the table does not show.
  if (!in.rows)
    return int(line);
  return line >= 0 && line < qsizetype(in.rows->size()) ? (*in.rows)[std::size_t(line)] : -1;
}

void addBar(HeightProfile &p, int cls, double t, double h, int row) {
  // Class c goes to bars[c - 1]. Class 0 and the 255 that stands for "no class" are dropped here,
  // while their altitude and battery points remain.
  if (cls >= 1 && cls <= 6)
    p.bars[std::size_t(cls - 1)].add(t, h, row);
}

// The bars from the altitude points and the class of each, every class's points in one allocation.
void addBars(HeightProfile &p, const std::vector<unsigned char> &classes) {
  // Four tallies in turn, so that a run of one class does not wait on one counter.
  std::array<std::array<std::size_t, 8>, 4> tally{};
  // The cap at 7 keeps the index inside the eight counters: 255 is counted in slot 7, which is not
  // read afterwards.
  for (std::size_t k = 0; k < classes.size(); ++k)
    ++tally[k % 4][std::min<unsigned char>(classes[k], 7)];
  for (std::size_t c = 1; c <= 6; ++c)
    p.bars[c - 1].reserve(tally[0][c] + tally[1][c] + tally[2][c] + tally[3][c]);
  // classes[k] describes altitude point k. Code that adds an altitude point without a class, or a
  // class without a point, would shift the colours of everything after it or read past the end.
  for (std::size_t k = 0; k < classes.size(); ++k)
    addBar(p, classes[k], p.altitude.x[k], p.altitude.y[k], p.altitude.row[k]);
}

QString shortName(const QString &fileName) {
  return QFileInfo(fileName).fileName();
}

} // namespace

int FlightModeClass(int vehicleType, QByteArrayView modeField) {
  // The second argument of modeNumber is the mode assumed for an unreadable field. It gives class
  // 1 for the H Plus (5), the Blade 350 (25), the Thunderbird (3) and the default family (3), but
  // no bar for the Breeze (0).
  switch (vehicleType) {
  case model::kVtTyphoonHPlus:
    return classHPlus(modeNumber(modeField, 5));
  case model::kVtBlade350:
    return classBlade350(modeNumber(modeField, 25));
  case model::kVtThunderbird:
    return classThunderbird(modeNumber(modeField, 3));
  case model::kVtBreeze:
    return classBreeze(modeNumber(modeField, 0));
  case model::kVtH501: {
    int m = 0;
    return strictInt(modeField, m) ? classH501(m) : -1;
  }
  default:
    return classGroundStation(modeNumber(modeField, 3));
  }
}

std::vector<int> RowsOfLines(const details::DetailsTable &table) {
  std::vector<int> rows(table.lines() ? std::size_t(table.lines()->size()) : 0, -1);
  // Row 0 is the table's header, so the search begins at 1. Lines that no row names keep the -1
  // they were filled with.
  for (int r = 1; r < table.rowCount(); ++r) {
    const int line = table.lineOfRow(r);
    if (line >= 0 && std::size_t(line) < rows.size())
      rows[std::size_t(line)] = r;
  }
  return rows;
}

// The two pointers are cleared because the collector keeps its own copy of the input and may live
// longer than what they point to. Lines and rows reach it through record() and end() instead.
HeightCollector::HeightCollector(HeightInput in) : in_(std::move(in)) {
  in_.lines = nullptr;
  in_.rows = nullptr;
}

std::vector<qsizetype> HeightCollector::begin(QByteArrayView firstLine, int vehicleType, qsizetype records) {
  p_.altitude.reserve(std::size_t(records));
  p_.battery.reserve(std::size_t(records));
  classes_.reserve(std::size_t(records));
  // FModeFinden works on this copy of the context and may change both the mode column and the
  // vehicle type. Hence the defaults are set before the call, and whatever depends on the type,
  // such as thunder_, is read after it.
  ctx_ = in_.context;
  ctx_.vehicleType = vehicleType;
  ctx_.fModeColumn = 19;
  model::FModeFinden(Fields(firstLine), ctx_);
  p_.vehicleType = ctx_.vehicleType;
  p_.fModeColumn = ctx_.fModeColumn;
  thunder_ = ctx_.vehicleType == model::kVtThunderbird;
  if (thunder_)
    p_.ground = in_.groundHeight ? in_.groundHeight(groundMessages_) : 0;
  // Altitudes at or below this limit are treated as dropouts for the Thunderbird. A ground height
  // of 500 m gives 500 - 40 = 460; a ground height of 1 m or less gives 1.
  limit_ = p_.ground <= 1 ? 1 : double(model::Round(p_.ground) - 40);
  held_ = p_.ground;
  seeded_ = p_.ground != 0; // with no ground height the hold starts at the first altitude
  const qsizetype tag = ctx_.fModeColumn;
  // The order of the Field enum fixes which slot holds which column, so record() can index its
  // fields by name whatever the log's layout. With the default mode column 19, kMode is 19 and
  // kType is 21.
  std::vector<qsizetype> columns(kFields);
  columns[kTime] = 0;
  columns[kVolts] = 2;
  columns[kAlt3] = 3;
  columns[kAltitude] = 4;
  columns[kLat] = 5;
  columns[kLon] = 6;
  columns[kGpsUsed] = 8;
  columns[kSimulated] = 15;
  columns[kField20] = 20;
  columns[kMode] = tag;
  columns[kType] = tag + 2;
  return columns;
}

// Peak, simulator and GPS from every record that counts (for the Thunderbird every record), the
// points from the records CheckVT accepts.
void HeightCollector::record(const QByteArrayView *f, int row) {
  // CheckVT is asked only when field 20 is present. A refused Thunderbird record goes on, since it
  // still counts for the GPS flag and the peak, and leaves before any point is added.
  const bool accepted = !f[kField20].isNull() && model::CheckVT(ctx_, f[kType], f[kMode]);
  if (!accepted && !thunder_)
    return;
  // The cheap tests first; once a flag is set its fields need no more reading.
  if (!thunder_ && !simulator_ && f[kSimulated] == "231" && StrToFloatN(f[kAlt3]) != 0)
    simulator_ = true;
  // A record shows GPS when its field says "true" in any letter case and at least one coordinate
  // is not zero. One such record in the whole flight is enough.
  if (!gps_ && model::Trimmed(f[kGpsUsed]).compare("true", Qt::CaseInsensitive) == 0 &&
      (StrToFloatN(f[kLat]) != 0 || StrToFloatN(f[kLon]) != 0))
    gps_ = true;
  double h = StrToFloatN(f[kAltitude]);
  // The peak takes the raw altitude, before the hold and the ground height below are applied.
  // finish() subtracts the ground once.
  if (inRange(h))
    peak_ = std::max(peak_, h);
  if (!accepted)
    return;
  const double t = model::ZeitToDT(f[kTime], ctx_.vehicleType);
  if (t <= 0)
    return; // a record without a time has no place on the time axis
  const double v = StrToFloatN(f[kVolts]);
  // Battery comes before the altitude test, so a record with an implausible altitude still adds a
  // battery point. The two series can therefore differ in length.
  p_.battery.add(t, in_.percent ? double(model::VtoProz(ctx_.settings, ctx_.vehicleType, v)) : v, row);
  if (!inRange(h))
    return;
  if (thunder_) {
    if (!seeded_) {
      held_ = h;
      seeded_ = true;
    }
    // With ground 500 and limit 460, a reading of 520 is held and drawn as 20. A following 450 is
    // replaced by the held 520 and drawn as 20 too, which keeps dropouts from pulling the line
    // down.
    if (h <= limit_)
      h = held_;
    else
      held_ = h;
    h -= p_.ground;
  }
  // Point and class are added together, after the last early return.
  p_.altitude.add(t, h, row);
  classes_.push_back((unsigned char)FlightModeClass(ctx_.vehicleType, f[kMode]));
}

void HeightCollector::end(const std::shared_ptr<const model::LineList> &lines) {
  p_.lineCount = lines ? lines->size() : 0;
  lines_ = lines;
}

HeightProfile HeightCollector::finish(Reporter &reporter) {
  // Messages from the ground-height lookup were recorded in begin() and are passed on only now, so
  // they appear together with the profile and ahead of the other messages.
  for (const auto &[panel, text] : groundMessages_.statusCalls)
    reporter.status(panel, text);
  for (const QString &line : groundMessages_.lines)
    reporter.log(line);
  if (thunder_)
    reporter.log(QString::fromUtf8(RSABSGCS) + QStringLiteral(": ") + model::FormatFloat("0.00", p_.ground) +
                 QStringLiteral("m"));
  // The profile is moved out, which is why finish() may be called only once per collected flight.
  HeightProfile p = std::move(p_);
  addBars(p, classes_);
  p.peak = peak_ - p.ground;
  const model::SpeedUnit speedUnit = ctx_.settings.speedUnit;
  addPeakTitle(p, speedUnit);
  if (simulator_) {
    p.batteryColour = kBatterySimulator;
    p.title << QString::fromUtf8(RSSIMULATOR);
  }
  // Tested after the simulator, so its colour wins when both apply. The title then carries both
  // lines.
  if (!gps_) {
    p.batteryColour = kBatteryNoGps;
    p.title << yun_defs::RSNOGPS.toString();
  }
  if (thunder_ && p.ground != 0) {
    const bool feet = speedUnit == model::SpeedUnit::MilesPerHour;
    p.title << QString::fromUtf8(RSABSGCS) + QStringLiteral(": ") +
                   model::Format("%f", {feet ? p.ground / model::kMetresPerFoot : p.ground}) +
                   (feet ? QStringLiteral("ft") : QStringLiteral("m"));
  }
  return p;
}

// The records' fields located up to the last one the collector reads, a line at a time.
HeightProfile HDiagramm(const HeightInput &in, Reporter &reporter) {
  const model::LineList &lines = *in.lines;
  HeightCollector collector(in);
  const std::vector<qsizetype> columns = collector.begin(lines[0], in.context.vehicleType, lines.size());
  // Fields past this column are not located, which saves work on wide records. Field 20 is in the
  // list, so the limit is at least 20.
  const qsizetype last = *std::max_element(columns.begin(), columns.end());
  LeadingFields r;
  QByteArrayView fields[details::RecordCollector::kMaxColumns];
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArrayView line = lines[i];
    if (collector.skips(line))
      continue;
    r.locate(line, ',', last);
    for (std::size_t j = 0; j < columns.size(); ++j)
      fields[j] = r[columns[j]];
    collector.record(fields, rowOf(in, i));
  }
  HeightProfile p = collector.finish(reporter);
  // end() is not called on this path, so the line count is filled in here.
  p.lineCount = lines.size();
  return p;
}

HeightProfile BrHDiagramm(const HeightInput &in, Reporter &reporter) {
  HeightProfile p;
  const model::LineList &lines = *in.lines;
  const model::LogContext &ctx = in.context;
  p.vehicleType = model::kVtBreeze;
  p.lineCount = lines.size();
  p.warningLine = false;
  bool gps = false;
  double peak = 0;
  p.altitude.reserve(std::size_t(lines.size()));
  p.battery.reserve(std::size_t(lines.size()));
  std::vector<unsigned char> classes;
  classes.reserve(std::size_t(lines.size()));
  LeadingFields f;
  for (qsizetype i = 9; i < lines.size(); ++i) {
    f.locate(lines[i], ',', 21);
    // A short record is reported and skipped, and the loop goes on with the next one.
    if (f.size() < 21) {
      const QString text = shortName(in.fileName) + QLatin1Char(' ') + QStringLiteral("ist leer");
      reporter.status(5, text);
      reporter.log(text);
      continue;
    }
    if ((StrToFloatN(f[12]) != 0 || StrToFloatN(f[13]) != 0) && yun_defs::BrGPSFix(QString::fromUtf8(f[20])))
      gps = true;
    const double t = model::ZeitToDT(f[0], model::kVtBreeze, ctx.androidUtc);
    const double h = StrToFloatN(f[10]) / 100;
    // The altitude field is in hundredths: 1250 becomes 12.5 m. The peak is taken before the time
    // test, so a record without a usable time can still raise it.
    if (inRange(h))
      peak = std::max(peak, h);
    if (t <= 0)
      continue;
    const int row = rowOf(in, i);
    // The raw value 255 becomes 100 percent. This is independent of the percent option, which the
    // other two builders follow.
    p.battery.add(t, StrToFloatN(f[21]) / 2.55, row);
    p.altitude.add(t, h, row);
    classes.push_back((unsigned char)FlightModeClass(model::kVtBreeze, f[14]));
  }
  addBars(p, classes);
  p.peak = peak;
  addPeakTitle(p, ctx.settings.speedUnit);
  if (!gps)
    p.batteryColour = kBatteryNoGps;
  return p;
}

HeightProfile H501HDiagramm(const HeightInput &in, Reporter &reporter) {
  HeightProfile p;
  const model::LineList &lines = *in.lines;
  const model::LogContext &ctx = in.context;
  p.vehicleType = model::kVtH501;
  p.lineCount = lines.size();
  bool gps = false;
  double peak = 0;
  p.altitude.reserve(std::size_t(lines.size()));
  p.battery.reserve(std::size_t(lines.size()));
  std::vector<unsigned char> classes;
  classes.reserve(std::size_t(lines.size()));
  LeadingFields f;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // Locating up to index 14 can yield 15 fields, the number the next test asks for. The
    // separator is a semicolon in this family.
    f.locate(lines[i], ';', 14);
    if (f.size() < 15) {
      const QString text = shortName(in.fileName) + QLatin1Char(' ') + QStringLiteral("ist leer");
      reporter.status(5, text);
      reporter.log(text);
      continue;
    }
    if (StrToFloatN(f[2]) != 0 || StrToFloatN(f[3]) != 0)
      gps = true;
    const double t = model::ZeitToDT(f[0], model::kVtH501);
    const double h = StrToFloatN(f[4]) * 10;
    peak = std::max(peak, h);
    if (t <= 0)
      continue;
    const int row = rowOf(in, i);
    const double v = StrToFloatN(f[9]);
    p.battery.add(t, in.percent ? double(model::VtoProz(ctx.settings, model::kVtH501, v)) : v, row);
    p.altitude.add(t, h, row);
    const int cls = FlightModeClass(model::kVtH501, f[1]);
    classes.push_back((unsigned char)cls); // no class (-1) becomes 255: no bar
    // An unreadable mode is reported with its line index, but its altitude and battery points stay
    // in the chart.
    if (cls < 0) {
      reporter.status(5, yun_defs::RSINVALID.toString());
      reporter.logError(10067, QStringLiteral("Datenpunkt") + model::Format("%6d", {int(i)}) +
                                   QStringLiteral(": ") + yun_defs::RSINVALID.toString());
    }
  }
  addBars(p, classes);
  p.peak = peak;
  addPeakTitle(p, ctx.settings.speedUnit);
  if (!gps)
    p.batteryColour = kBatteryNoGps;
  return p;
}

double WarningLevel(int vehicleType) {
  // A pack of four cells gives 13.2 V.
  return 3.3 * model::CellCount(vehicleType);
}

int AnalysisRangeEnd(int firstRow, int count, int rowCount) {
  // First row 10 and length 100 in a table of 50 rows give min(111, 49) = 49. For an empty table
  // the inner result is -1, which the outer max lifts to 0.
  return std::max(0, std::min(firstRow + count + 1, rowCount - 1));
}

int NumPointsMaximum(qsizetype lineCount, int minimum) {
  // With a minimum of 100, a file of 500 lines allows 490, and one of 60 lines allows 100 instead
  // of 50.
  return int(std::max<qsizetype>(lineCount - 10, minimum));
}

} // namespace skalorin::charts
