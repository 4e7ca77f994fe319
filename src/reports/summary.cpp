#include "reports/summary.h"

#include "flightlog/overview_fields.h"
#include "flightlog/overview_track.h"
#include "model/battery.h"
#include "model/format.h"
#include "model/line_list.h"
#include "model/log_formats.h"
#include "model/map_links.h"
#include "model/regular_file.h"
#include "model/sk_common.h"
#include "model/speed_values.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"
#include "reports/report_strings.h"

#include <QFileInfo>

#include <algorithm>

namespace skalorin::reports {

using model::Fields;
using model::LineList;
using model::LogContext;
using model::Trimmed;
using sk_common::StrToFloatN;

namespace {

constexpr double kNoTime = 999999;

// The text of a file with bad records: "<path> ungültige Daten Datensätze".
QString BadRecordText(const QString &file) {
  return file + ' ' + QString::fromUtf8(text::RSINVALID) + ' ' + QString::fromUtf8(text::RSDS);
}

// The log streamed: the readers go through it once from the start.
bool LoadLog(LineList &lines, const QString &file, Reporter &reporter) {
  if (lines.stream(file))
    return true;
  const QString missing = file + QString::fromUtf8(text::NIXDA);
  reporter.status(5, missing);
  reporter.log(missing);
  return false;
}

// Loads a reader's file: false (with the summary marked) when it cannot be loaded or has no more
// than `fewest` lines; otherwise status panel 1 gets the record count.
bool OpenLog(LineList &lines, const QString &file, qsizetype fewest, FlightSummary &s, Reporter &reporter) {
  if (!LoadLog(lines, file, reporter)) {
    s.unreadable = true;
    return false;
  }
  if (lines.size() <= fewest)
    return false;
  reporter.status(1, QString::number(lines.size() - 1));
  return true;
}

// A field that, trimmed, is not empty and reads as a number other than 0.
bool NonZero(QByteArrayView field) {
  const QByteArrayView t = Trimmed(field);
  return !t.isEmpty() && StrToFloatN(t) != 0;
}

// A coordinate field read once: its value, 0 for an empty or unreadable one.
double Coordinate(QByteArrayView field) {
  const QByteArrayView t = Trimmed(field);
  return t.isEmpty() ? 0 : StrToFloatN(t);
}

int IntField(QByteArrayView field, int fallback) {
  return sk_common::StrToIntDef(Trimmed(field), fallback);
}

bool ValidHeight(double h) {
  return h >= -1000 && h <= 7999;
}

// Days to whole milliseconds, for the comparisons of durations.
qint64 Milliseconds(double days) {
  return model::Round(days * model::kMSecsPerDay);
}

// What the three readers gather alike while they walk the records.
class RecordWalk {
public:
  // An in-flight record; its time 0 (unreadable) takes no part in the times.
  void flying(double time, double height, double speed) {
    if (!previousInFlight_ && stretchStart_ < kNoTime) {
      duration_ += last_ - stretchStart_;
      stretchStart_ = kNoTime;
    }
    ++flying_;
    previousInFlight_ = true;
    if (time != 0) {
      start_ = std::min(start_, time);
      stretchStart_ = std::min(stretchStart_, time);
      last_ = time;
    }
    peakAll_ = std::max(peakAll_, height);
    topAll_ = std::max(topAll_, speed);
  }
  void ground() { previousInFlight_ = false; }

  // The flight mode of an in-flight record, as its raw field; `name` names it.
  template <typename Name> void mode(QByteArrayView raw, Name name) {
    if (raw == QByteArrayView(lastMode_))
      return;
    if (!modes_.isEmpty())
      modes_ += QStringLiteral("->");
    modes_ += name();
    lastMode_ = raw.toByteArray();
  }

  // The position of an in-flight record (both coordinates other than 0).
  void position(double lat, double lon, double height, double speed) {
    ++gps_;
    if (!track_.started()) {
      startLat_ = lat;
      startLon_ = lon;
      track_.start(lat, lon);
    }
    peakGps_ = std::max(peakGps_, height);
    topGps_ = std::max(topGps_, speed);
    track_.add(lat, lon);
  }

  // Closes the run still open after the last record.
  void closeRuns() {
    if (stretchStart_ < kNoTime)
      duration_ += last_ - stretchStart_;
  }
  // A flight without runs: from the earliest to the last time.
  void wholeSpan() {
    if (start_ < kNoTime)
      duration_ = last_ - start_;
  }

  double duration() const { return duration_; }

  // The block the records give (more than 3 with a position: full; more than 3 in flight: short),
  // and the values of that block.
  void fill(FlightSummary &s) const {
    s.block = gps_ > 3 ? FlightSummary::Block::Full
                       : (flying_ > 3 ? FlightSummary::Block::Short : FlightSummary::Block::None);
    const bool full = s.block == FlightSummary::Block::Full;
    s.start = start_ < kNoTime ? start_ : 0;
    s.last = last_;
    s.duration = duration_;
    s.startLat = startLat_;
    s.startLon = startLon_;
    s.modes = modes_;
    s.peak = full ? peakGps_ : peakAll_;
    s.topSpeed = full ? topGps_ : topAll_;
    s.maxDistance = track_.maxDistance();
    s.route = track_.route();
  }

private:
  int flying_ = 0, gps_ = 0;
  double start_ = kNoTime, stretchStart_ = kNoTime, last_ = 0, duration_ = 0;
  bool previousInFlight_ = true;
  double peakAll_ = 0, topAll_ = 0, peakGps_ = 0, topGps_ = 0;
  double startLat_ = 0, startLon_ = 0;
  QByteArray lastMode_;
  QString modes_;
  flightlog::OverviewTrack track_;
};

} // namespace

FlightSummary ProtoWerte(const QString &file, LogContext &context, Reporter &reporter) {
  FlightSummary s;
  s.family = Family::GroundStation;
  LineList lines;
  const model::ShortenedLog shortened(lines, file, reporter);
  if (!OpenLog(lines, file, 10, s, reporter))
    return s;
  const QString bad = BadRecordText(file);
  auto fail = [&] {
    reporter.logError(5094, bad);
    s.failed = true;
    s.vehicleType = context.vehicleType;
    return s;
  };

  Fields fields(lines[0]);
  if (fields.size() < 20) // a header too short to hold the flight-mode column
    return fail();
  const bool header = model::FModeFinden(fields, context);
  const int tag = context.fModeColumn;
  if (context.vehicleType != model::kVtTyphoonHPlus) {
    fields.split(lines[2]);
    if (!fields.has(tag + 2))
      return fail();
    context.vehicleType = quint8(IntField(fields[tag + 2], model::kVtTyphoonH));
    model::OverwriteVT(context);
  }

  RecordWalk walk;
  flightlog::StampReader clock(context.vehicleType);
  const int type = context.vehicleType;
  double lowest = 999, previousSpeed = 0;
  bool gpsUsed = false;
  for (qsizetype k = 1; k < lines.size(); ++k) {
    const QByteArrayView line = lines[k];
    if (context.skipsE7Record(line))
      continue;
    fields.split(line);
    if (fields.size() <= 20 || !model::CheckVT(context, fields.at(tag + 2), fields.at(tag))) {
      reporter.status(5, bad);
      reporter.log(QLatin1Char('\'') + QString::fromUtf8(text::CAPLABEL6) + model::Format(u"%6d", {k}) +
                   QStringLiteral(": ") + bad);
      continue;
    }
    const double height = StrToFloatN(fields[4]);
    if (!ValidHeight(height))
      continue;
    const double speed = StrToFloatN(fields[7]);
    const double volts = StrToFloatN(fields[2]);
    if (volts < lowest && volts > 1)
      lowest = volts;
    if (fields.is(15, "231") && NonZero(fields[3]))
      s.simulator = true;
    const bool valid = model::HPlusRecordValid(context.settings, height, previousSpeed, speed);
    if (model::IsFlyingMode(fields.at(tag), type, valid)) {
      walk.flying(clock.read(fields[0]), height, speed);
      walk.mode(fields.at(tag),
                [&] { return yun_defs::FModeToStr(quint8(IntField(fields.at(tag), 16)), type); });
      const double lat = Coordinate(fields[5]), lon = Coordinate(fields[6]);
      if (lat != 0 && lon != 0) {
        if (flightlog::IsTrue(fields[8]))
          gpsUsed = true;
        walk.position(lat, lon, height, speed);
      }
    } else {
      walk.ground();
    }
    previousSpeed = speed;
  }
  walk.closeRuns();
  s.vehicleType = type;
  if (!header)
    return s;
  if (type == model::kVtTyphoonHPlus && context.settings.cleanHPlus && Milliseconds(walk.duration()) <= 10000)
    return s;
  // The block names the type of the first record as it stands.
  fields.split(lines[1]);
  if (!fields.has(tag + 2))
    return fail();
  s.vehicleName = yun_defs::VTypeToStr(quint8(IntField(fields[tag + 2], model::kVtQ500)));
  walk.fill(s);
  s.noGps = !gpsUsed;
  s.lowestVolt = lowest;
  return s;
}

FlightSummary H501ProtoWerte(const QString &file, [[maybe_unused]] LogContext &context, Reporter &reporter) {
  FlightSummary s;
  s.family = Family::H501;
  s.vehicleType = model::kVtH501;
  LineList lines;
  const model::ShortenedLog shortened(lines, file, reporter);
  if (!OpenLog(lines, file, 10, s, reporter))
    return s;
  const QString bad = BadRecordText(file);
  // The date of every record comes from the file name: "H501_yyyy-mm-dd_...".
  const double date = model::DateFromPrefix(QFileInfo(file).fileName().mid(5, 10));
  flightlog::StampReader clock(model::kZeitH501);
  RecordWalk walk;
  bool linked = false, lastFix = false;
  double speed = 0;
  Fields fields;
  for (qsizetype k = 1; k < lines.size(); ++k) {
    fields.split(lines[k], model::kH501Separator);
    if (fields.size() < model::h501::kMinFields) {
      reporter.logError(5287, bad);
      continue;
    }
    const double height = StrToFloatN(fields[4]) * 10; // the recorder writes tens of metres
    if (!ValidHeight(height))
      continue;
    if (fields.size() >= 20)
      speed = StrToFloatN(fields[19]) / 10;
    const double timeOfDay = clock.read(fields[0]);
    walk.flying(timeOfDay == 0 ? 0 : date + timeOfDay, height, speed);
    const double lat = Coordinate(fields[2]), lon = Coordinate(fields[3]);
    if (lat != 0 && lon != 0) {
      const int link = IntField(fields[1], 0);
      linked = linked || link > 0;
      lastFix = (link & 1) != 0;
      walk.position(lat, lon, height, speed);
    }
  }
  walk.wholeSpan();
  if (!linked)
    return s;
  s.vehicleName = yun_defs::VTypeToStr(model::kVtH501);
  walk.fill(s);
  s.noGps = !lastFix;
  return s;
}

FlightSummary BrProtoWerte(const QString &file, LogContext &context, Reporter &reporter) {
  FlightSummary s;
  s.family = Family::Breeze;
  s.vehicleType = model::kVtBreeze;
  LineList lines;
  const model::ShortenedLog shortened(lines, file, reporter);
  if (!OpenLog(lines, file, 15, s, reporter))
    return s;
  // Only a Breeze log is read: its magic first, then the serial-number and column-name lines.
  if (!model::breeze::HasMagic(lines.line(0)) || !lines[model::breeze::kSerialLine].contains("DroneSN") ||
      !lines[model::breeze::kColumnNamesLine].contains("flightMode"))
    return s;
  // The time zone of the times is that of this log's recording app.
  context.androidUtc = model::breeze::IsAndroidLog(lines);
  const QString bad = BadRecordText(file);
  flightlog::StampReader clock(model::kZeitBreeze, context.androidUtc);
  RecordWalk walk;
  bool lastFix = false;
  Fields fields;
  for (qsizetype k = model::breeze::kFirstRecordLine; k < lines.size(); ++k) {
    fields.split(lines[k], model::kBreezeSeparator);
    if (fields.size() < model::breeze::kMinFields) {
      reporter.logError(5481, bad);
      continue;
    }
    const double height = StrToFloatN(fields[10]) / 100; // centimetres
    if (!ValidHeight(height))
      continue;
    if (fields.at(14) == QByteArrayView("0")) {
      walk.ground();
      continue;
    }
    walk.flying(clock.read(fields[0]), height, 0);
    walk.mode(fields[2], [&] { return yun_defs::BrFModeToStr(quint8(IntField(fields[2], 0))); });
    if (NonZero(fields[12]) && NonZero(fields[13])) {
      lastFix = yun_defs::BrGPSFix(fields.text(20));
      walk.position(flightlog::BreezeCoordinate(fields[12]), flightlog::BreezeCoordinate(fields[13]), height,
                    0);
    }
  }
  walk.closeRuns();
  QString name = lines.text(model::breeze::kSerialLine);
  const qsizetype at = name.indexOf(QLatin1String("DroneSN"), 0, Qt::CaseInsensitive);
  name.replace(at, 7, yun_defs::VTypeToStr(model::kVtBreeze));
  s.vehicleName = name;
  walk.fill(s);
  s.noGps = !lastFix;
  return s;
}

FlightSummary ReadSummary(Family family, const QString &file, LogContext &context, Reporter &reporter) {
  switch (family) {
  case Family::Breeze:
    return BrProtoWerte(file, context, reporter);
  case Family::H501:
    return H501ProtoWerte(file, context, reporter);
  case Family::GroundStation:
    break;
  }
  return ProtoWerte(file, context, reporter);
}

namespace {

bool Imperial(const model::LogSettings &settings) {
  return settings.speedUnit == model::SpeedUnit::MilesPerHour;
}

QString Length(double metres, const model::LogSettings &settings) {
  if (Imperial(settings))
    return model::FormatFloat(u"0.0", metres / model::kMetresPerFoot) + QStringLiteral("ft");
  return model::FormatFloat(u"0.0", metres) + QStringLiteral("m");
}

QString Speed(double ms, const model::LogSettings &settings) {
  if (Imperial(settings))
    return model::FormatFloat(u"0.0", ms * model::kMphPerMs) + QStringLiteral("mph");
  return model::FormatFloat(u"0.0", ms * model::kKmhPerMs) + QStringLiteral("km/h");
}

// Route metres over a duration in days, as km/h or mph.
QString AverageSpeed(double metres, double days, const model::LogSettings &settings) {
  const double kmh = metres / (days * 24) / 1000;
  if (Imperial(settings))
    return model::FormatFloat(u"0.0", kmh / 1.609344) + QStringLiteral("mph");
  return model::FormatFloat(u"0.0", kmh) + QStringLiteral("km/h");
}

// One summary line: label, ";", value, ";". A ";" inside the value would move the CSV columns.
void AddLine(QStringList &blocks, const char *label, QString value) {
  value.replace(QLatin1Char(';'), QLatin1Char(','));
  blocks << QString::fromUtf8(label) + QLatin1Char(';') + value + QLatin1Char(';');
}

} // namespace

bool AppendSummaryBlock(const FlightSummary &s, const model::LogSettings &settings, QStringList &blocks,
                        BookTotals &totals, ResultRow &row) {
  if (s.block == FlightSummary::Block::None)
    return false;
  const bool full = s.block == FlightSummary::Block::Full;
  const int n = totals.flightNumber;
  AddLine(blocks, text::RSFLIGHTNR, QString::number(n));
  row.number = QString::number(n);
  row.text = QString::fromUtf8(text::CAPNACHWEIS) + QStringLiteral(": ") +
             model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", s.start) + QStringLiteral(" - ") +
             model::FormatDateTime(u"hh:nn:ss", s.last);
  AddLine(blocks, text::RSVTYPE, s.vehicleName);
  if (s.simulator)
    AddLine(blocks, "", QString::fromUtf8(text::RSSIMULATOR));
  else if (s.noGps || !full)
    AddLine(blocks, "", QString::fromUtf8(text::RSNOGPS));
  AddLine(blocks, text::RSGRIDCELL1, model::FormatDateTime(u"yyyy-mm-dd", s.start));
  AddLine(blocks, text::RSGRIDCELL2, model::FormatDateTime(u"hh:nn:ss", s.start));
  AddLine(blocks, text::RSGRIDCELL3, model::FormatDateTime(u"hh:nn:ss", s.last));
  AddLine(blocks, text::RSDAUER, model::FormatDateTime(u"hh:nn:ss", s.duration));
  if (full)
    AddLine(blocks, text::RSSTARTPKT,
            model::GoogleMapsLink(model::FormatFloat(u"0.00000000", s.startLat),
                                  model::FormatFloat(u"0.00000000", s.startLon)));
  if (!s.modes.isEmpty())
    AddLine(blocks, text::RSMODE, s.modes);
  AddLine(blocks, text::RSGRIDCELL5, Length(s.peak, settings));
  if (full) {
    AddLine(blocks, text::RSGRIDCELL6, Length(s.maxDistance, settings));
    AddLine(blocks, text::RSGRIDCELL7, Length(s.route, settings));
  }
  if (s.family != Family::Breeze) // the Breeze log holds no speed
    AddLine(blocks, text::RSGRIDCELL8, Speed(s.topSpeed, settings));
  if (full && s.duration > 0)
    AddLine(blocks, text::RSAVGSPEED, AverageSpeed(s.route, s.duration, settings));
  // A flight without any voltage reading has no battery line.
  if (s.family == Family::GroundStation && s.lowestVolt < 999)
    AddLine(blocks, text::RSREST,
            model::FormatFloat(u"0.0", s.lowestVolt) + QStringLiteral("V = ~") +
                QString::number(model::VtoProz(settings, s.vehicleType, s.lowestVolt)) + QStringLiteral("%"));

  ++totals.flightNumber;
  if (!s.simulator || settings.simulator)
    totals.totalTime += s.duration;
  if (full)
    totals.totalDistance += s.route / 1000;
  return true;
}

} // namespace skalorin::reports
