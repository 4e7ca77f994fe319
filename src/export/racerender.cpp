/*
 * Turns a flight log into comma-separated rows under a fixed header. MacheRR gives
 * WriteNewDocument a callback to RaceRenderDocument, which writes the head lines into one buffer;
 * then one of two row writers, chosen by vehicle family, appends its rows there and gives back
 * their number. Head lines and rows together decide whether there is a document. Both row writers
 * follow the column order of kRaceRenderHeader, so a column added or moved in one place has to
 * change in all three.
 */
#include "export/racerender.h"

#include "export/telemetry_rows.h"
#include "export/text_run.h"
#include "export/writer_common.h"
#include "flightlog/family.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/map_links.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

namespace skalorin::exporter {

namespace {

// Output lines below this count, comment and header lines included, give no file.
constexpr int kMinLines = 11;

QString str(QByteArrayView field) {
  return QString::fromUtf8(field);
}

void put(QByteArray &out, QByteArrayView field) {
  out += ',';
  out += field;
}

void put(QByteArray &out, const QString &field) {
  out += ',';
  out += field.toUtf8();
}

// A field of printable ASCII only: its text is its bytes, with nothing to trim.
bool isPlainAscii(QByteArrayView field) {
  for (const char c : field)
    if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f)
      return false;
  // An empty field gets here as well and counts as plain.
  return true;
}

// NormalizeCoordinate of a field; a plain one without the detour through QString (a record each).
void putCoordinate(QByteArray &out, QByteArrayView field) {
  if (!isPlainAscii(field))
    return put(out, model::NormalizeCoordinate(str(field)));
  out += ',';
  model::AppendFixed(out, model::CoordinateDegrees(field), 8);
}

// KorrBool of a field, the same way.
void putBool(QByteArray &out, QByteArrayView field) {
  if (!isPlainAscii(field))
    return put(out, sk_common::KorrBool(str(field)));
  out += ',';
  // "TRUE" and "True" give 1 too; everything else, an empty field included, gives 0.
  out += field.compare("true", Qt::CaseInsensitive) == 0 ? '1' : '0';
}

void putDistance(QByteArray &out, double metres) {
  out += ',';
  model::AppendFixed(out, metres, 1);
}

} // namespace

int MacheRRTelemetry(model::LogBlocks &log, const model::LogContext &ctx, QByteArray &out,
                     Reporter &reporter) {
  using namespace model::telemetry;
  TelemetryRowsText rows = TelemetryRows(
      log, ctx,
      [&](const model::Fields &f, QByteArray &o) {
        AppendTimeOfDay(o, model::ZeitToDT(f[kTime], ctx.vehicleType));
        putCoordinate(o, f[kLongitude]);
        putCoordinate(o, f[kLatitude]);
        put(o, f[kAltitude]);
        o += ',';
        // The comma of the distance column is out, but its value is not: the next put starts with
        // its own comma. The offset returned below marks the gap where the distance belongs.
        const qsizetype distanceAt = o.size();
        putBool(o, f[kGpsUsed]);
        put(o, f[kSpeed]);
        put(o, f[kYaw]);
        put(o, f[kPitch]);
        put(o, f[kRoll]);
        put(o, f[ctx.fModeColumn]);
        put(o, f[kRssi]);
        put(o, f[kVoltage]);
        put(o, f[kSatellites]);
        put(o, f[ctx.gpsAccColumn()]);
        o += '\n';
        return distanceAt;
      },
      reporter, std::move(out));
  // The buffer was moved into TelemetryRows, so rows.text carries the head lines as well as the
  // rows; without this move back the caller would lose both.
  out = std::move(rows.text);
  return int(rows.rows);
}

int MacheRRBreeze(model::LogBlocks &log, const model::LogContext &ctx, QByteArray &out) {
  using namespace model::breeze;
  // Settled once from the lines the log was opened with, before next() moves on to later blocks.
  const bool androidUtc = IsAndroidLog(log.lines());
  std::optional<sk_common::KoordPoint> start;
  model::Fields f;
  int rows = 0;
  for (qsizetype i = kFirstRecordLine;; ++i) {
    if (i - log.first() >= log.lines().size() && !log.next())
      break;
    f.split(log.lines().line(i - log.first()), model::kBreezeSeparator);
    // The battery column itself must exist: with size() equal to kBattery the last valid index is
    // still one short of it.
    if (f.size() <= kBattery)
      continue; // a short line
    const auto lat = PlainNumber(f[kLatitude]), lon = PlainNumber(f[kLongitude]);
    // Only both values at zero mean no position; a single zero is a real place on the equator or
    // the prime meridian and stays.
    if (!lat || !lon || (*lat == 0 && *lon == 0))
      continue;
    const QString gps = str(model::Trimmed(f[kGps]));
    if (!yun_defs::BrGPSFix(gps))
      continue;
    const model::DateTime time = model::ZeitToDT(f[kTime], model::kZeitBreeze, androidUtc);
    if (!(time > 0))
      continue;
    if (model::Trimmed(f[kTakeOff]) == QByteArrayView("0") && !ctx.settings.dashwAll)
      continue;

    const QString latText = str(f[kLatitude]), lonText = str(f[kLongitude]);
    const sk_common::KoordPoint here(yun_defs::BrCoordToFloat(latText), yun_defs::BrCoordToFloat(lonText));
    double distance = 0;
    // Only a record that passed all the checks above can become the start. Its own row gets
    // distance 0.0, and later rows measure from it in a straight line, not along the path flown.
    if (start)
      distance = sk_common::DeltaKoord(*start, here);
    else
      start = here;

    AppendTimeOfDay(out, time);
    put(out, yun_defs::BrCoordFormat(lonText));
    put(out, yun_defs::BrCoordFormat(latText));
    put(out, yun_defs::BrTeilen(str(f[kAltitudeCm]), 1));
    putDistance(out, distance);
    // The inner parentheses matter: != binds tighter than &, so without them the lowest bit would
    // be tested instead of 0x80.
    put(out, QByteArrayView((sk_common::StatusToByte(gps) & 0x80) != 0 ? "1" : "0"));
    // Columns not filled from the record get a constant 0 to keep the row at 15 fields: here the
    // speed, further down RSSI and accuracy.
    put(out, QByteArrayView("0"));
    put(out, yun_defs::BrTeilen(str(f[kYaw]), 2));
    put(out, yun_defs::BrTeilen(str(f[kPitch]), 2));
    put(out, yun_defs::BrTeilen(str(f[kRoll]), 2));
    put(out, f[kFMode]);
    put(out, QByteArrayView("0"));
    put(out, yun_defs::BrKorrV(str(f[kBattery])));
    put(out, yun_defs::KorrSigned(str(f[kGps]), 63));
    put(out, QByteArrayView("0"));
    out += '\n';
    ++rows;
  }
  return rows;
}

std::optional<QByteArray> RaceRenderDocument(const model::LineList &log, model::LogContext ctx,
                                             Reporter &reporter) {
  model::LogBlocks whole(log);
  return RaceRenderDocument(whole, ctx, reporter);
}

std::optional<QByteArray> RaceRenderDocument(model::LogBlocks &log, model::LogContext ctx,
                                             Reporter &reporter) {
  if (log.lines().size() <= 2)
    return std::nullopt;
  const bool breeze = flightlog::FamilyOf(ctx.vehicleType).id == flightlog::Family::Breeze;
  // This must run before the name line and the rows, which both use what it puts into ctx. ctx is
  // a copy, so the caller's context stays as it was; the choice of family above is not made again.
  if (!breeze)
    model::ReadTelemetryVehicleType(log.lines(), ctx);

  QByteArray out = "# RaceRender Data\n# " + yun_defs::VTypeToStr(ctx.vehicleType).toUtf8() + '\n';
  // Two comment lines and the column header, which is counted here although it is appended further
  // down.
  int lines = 3;
  if (breeze) {
    out += "# " + model::Trimmed(log.lines().line(model::breeze::kSerialLine)).toByteArray() + '\n';
    ++lines;
  }
  out += kRaceRenderHeader;
  out += '\n';
  if (breeze) // the telemetry rows make their room themselves
    ReserveDocument(out, log.estimatedLines() * 128);
  lines += breeze ? MacheRRBreeze(log, ctx, out) : MacheRRTelemetry(log, ctx, out, reporter);
  // A telemetry file starts at 3 and so needs 8 rows to reach 11; a Breeze log starts at 4 and
  // needs 7.
  if (lines < kMinLines)
    return std::nullopt;
  return out;
}

WriterResult MacheRR(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                     model::FileWriter &files) {
  return WriteNewDocument(
      flight, WriterOutputName(flight, OutFormatItem(settings.outFormat)), 11313,
      [&](model::LogBlocks &log) {
        return RaceRenderDocument(log, WriterContext(flight, settings), reporter);
      },
      reporter, files);
}

} // namespace skalorin::exporter
