/*
 * Thins a telemetry log down to waypoints and writes them as a text list of objects.
 * forEachWaypoint walks the log block by block, drops unusable records and hands each point it
 * takes to a callback, which either fills a vector or feeds a Document. MacheCCC connects the walk
 * through a Document to an atomic file stream, so the list is never whole in memory. The output
 * replaces an earlier list only at the commit, after the points have been counted and the list
 * closed.
 */
#include "export/ccc.h"

#include "export/text_run.h"
#include "export/writer_common.h"
#include "export/writer_report.h"
#include "model/atomic_file.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/map_links.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"

#include <cmath>
#include <functional>
#include <memory>

namespace skalorin::exporter {

namespace {

// |a - b| the short way round the circle, 0..180 degrees.
double turnBetween(double a, double b) {
  // remainder gives -180 to 180, so headings 350 and 10 differ by 340, which becomes -20 and then
  // 20.
  return std::fabs(std::remainder(a - b, 360.0));
}

// The value is written without quotes, so it has to be the text of a number.
void keyLine(QByteArray &out, const char *key, const QString &value) {
  out += "            \"";
  out += key;
  out += "\": ";
  out += value.toLatin1();
  out += ",\n";
}

void keyLine(QByteArray &out, const char *key, double value) {
  keyLine(out, key, model::FloatToStr(value));
}

} // namespace

std::vector<TWayPH> CCCWaypoints(const model::LineList &log, model::LogContext ctx, int spacing,
                                 Reporter &reporter) {
  // Wraps the lines as blocks, so that both overloads run the same walk.
  model::LogBlocks whole(log);
  return CCCWaypoints(whole, ctx, spacing, reporter);
}

namespace {

// Gives each waypoint of the log to take(point), in order (CCCWaypoints); the number taken.
std::int32_t forEachWaypoint(model::LogBlocks &log, model::LogContext ctx, int spacing, Reporter &reporter,
                             const std::function<void(const TWayPH &)> &take) {
  using namespace model::telemetry;
  std::int32_t taken = 0;
  // Runs before the mode and type columns are taken from ctx. ctx is a copy, so the caller's
  // context stays as it was.
  model::ReadTelemetryVehicleType(log.lines(), ctx);
  const int mode = ctx.fModeColumn, type = ctx.vehicleTypeColumn();
  sk_common::KoordPoint last;
  double lastYaw = 0;
  model::Fields f;
  for (qsizetype i = FirstTelemetryRecord(log.lines());; ++i) {
    if (i - log.first() >= log.lines().size() && !log.next())
      break;
    const QByteArrayView line = log.lines().line(i - log.first());
    if (ctx.skipsE7Record(line))
      continue;
    f.split(line, model::kGroundStationSeparator);
    if (f.size() <= 20 || !model::CheckVT(ctx, f[type], f[mode]))
      continue;
    const auto lat = PlainNumber(f[kLatitude]), lon = PlainNumber(f[kLongitude]);
    if (!lat || !lon) {
      ReportBadRecord(reporter, i);
      continue;
    }
    const double altitude = sk_common::StrToFloatN(f[kAltitude]);
    // Only both coordinates being 0 counts as no position; a single 0 is a valid place on the
    // equator or the prime meridian.
    if ((*lat == 0 && *lon == 0) || altitude < -1000 || altitude > 7999 ||
        !model::IsFlyingMode(f[mode], ctx.vehicleType, true))
      continue;
    // Checked after the filters above, so a bad roll or pitch is reported only for a record that
    // passed them.
    const auto roll = PlainNumber(f[kRoll]), pitch = PlainNumber(f[kPitch]);
    if (!roll || !pitch) {
      ReportBadRecord(reporter, i);
      continue;
    }

    // The index is the number of points taken so far, so it runs from 0 without gaps whatever was
    // skipped. Longitude comes before latitude here, unlike in KoordPoint.
    const TWayPH point{sk_common::StrToFloatN(f[kYaw]),
                       *roll,
                       taken,
                       altitude,
                       model::CoordinateDegrees(f[kLongitude]),
                       model::CoordinateDegrees(f[kLatitude]),
                       *pitch};
    const sk_common::KoordPoint here(point.latitude, point.longitude);
    // The first usable record is taken as it is. Later ones need a distance above the spacing or a
    // turn above kCCCTurn since the reference point: with spacing 10, a point 15 away is taken,
    // one 5 away only if it turned enough.
    if (taken > 0) {
      const double d = sk_common::DeltaKoord(last, here);
      if (!(d > spacing || turnBetween(point.yaw, lastYaw) > kCCCTurn))
        continue;
      // A jump of kCCCMaxStep or more is not taken but still becomes the reference; otherwise all
      // records after a real gap would be measured from the old place and could be refused too.
      last = here;
      lastYaw = point.yaw;
      if (d >= kCCCMaxStep)
        continue;
    }
    last = here;
    lastYaw = point.yaw;
    take(point);
    ++taken;
  }
  return taken;
}

// The list text, a waypoint at a time, handed to `out` in pieces of about a megabyte: a long
// flight's list is never whole in memory. Each object's comma comes with the next one.
class Document {
public:
  explicit Document(std::function<void(QByteArrayView)> out) : out_(std::move(out)) {
    piece_ = "{\n    \"way_points\": [\n";
  }

  void add(const TWayPH &w) {
    piece_ += points_ > 0 ? ",\n        {\n" : "        {\n";
    keyLine(piece_, "yaw", w.yaw);
    keyLine(piece_, "roll", w.roll);
    keyLine(piece_, "pointerIndex", QString::number(w.pointerIndex));
    keyLine(piece_, "altitude", w.altitude);
    keyLine(piece_, "longitude", w.longitude);
    keyLine(piece_, "latitude", w.latitude);
    keyLine(piece_, "pitch", w.pitch);
    keyLine(piece_, "gimbalYam", w.gimbalYaw);
    keyLine(piece_, "gimbalPitch", w.gimbalPitch);
    piece_ += "        }";
    ++points_;
    if (piece_.size() >= kPieceBytes) {
      // The callback gets a view of piece_, which is reused right after, so it must use or copy
      // the bytes before it returns.
      out_(piece_);
      piece_.resize(0); // keeps its room
    }
  }

  // Call once, after the last add: it hands over the text still held back below the piece size,
  // along with the closing brackets.
  void finish() {
    piece_ += points_ > 0 ? "\n    ]\n}\n" : "    ]\n}\n";
    out_(piece_);
  }

private:
  static constexpr qsizetype kPieceBytes = 1 << 20;

  std::function<void(QByteArrayView)> out_;
  QByteArray piece_;
  qsizetype points_ = 0;
};

} // namespace

std::vector<TWayPH> CCCWaypoints(model::LogBlocks &log, model::LogContext ctx, int spacing,
                                 Reporter &reporter) {
  std::vector<TWayPH> out;
  forEachWaypoint(log, ctx, spacing, reporter, [&](const TWayPH &point) { out.push_back(point); });
  return out;
}

QByteArray CCCDocument(const std::vector<TWayPH> &waypoints) {
  QByteArray out;
  Document doc([&](QByteArrayView piece) { out += piece; });
  for (const TWayPH &w : waypoints)
    doc.add(w);
  doc.finish();
  return out;
}

WriterResult MacheCCC(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                      model::FileWriter &files) {
  WriterResult result;
  result.output = WriterOutputName(flight, QStringLiteral("CCC"));
  model::LogBlocks log;
  if (!LoadLog(flight.logPath, log, kWriterFirstLines, reporter)) {
    result.outcome = WriteOutcome::Missing;
    return result;
  }
  static_assert(kCCCMinLines < kWriterFirstLines); // the first block tells
  // Too short a log ends here with the outcome at its default, before a file stream is opened.
  if (log.lines().size() <= kCCCMinLines)
    return result;
  // The list goes to its file as its waypoints are found; a file not committed leaves no trace and
  // an earlier list as it was.
  const std::unique_ptr<model::AtomicFileStream> file =
      files.stream(result.output, model::AtomicFileStream::Mode::Replace);
  Document list([&](QByteArrayView piece) { file->write(piece); });
  const std::int32_t points = forEachWaypoint(log, WriterContext(flight, settings), settings.distWP, reporter,
                                              [&](const TWayPH &point) { list.add(point); });
  // The number of points is known only after the walk, when pieces may already have been streamed;
  // returning without a commit discards them.
  if (points < kCCCMinWaypoints) {
    reporter.logError(11430, QString::fromUtf8(text::RSERROR));
    result.outcome = WriteOutcome::Failed;
    return result;
  }
  // Must come before the commit, or the file would lack its last piece and the closing brackets.
  list.finish();
  QString error;
  if (!file->commit(&error)) {
    ReportNotSaved(reporter, 11426, result.output, error);
    result.outcome = WriteOutcome::Failed;
    return result;
  }
  ReportSaved(reporter, result.output);
  result.outcome = WriteOutcome::Written;
  Tell(reporter, QString::number(points) + QString::fromUtf8(text::RSNUMWP));
  return result;
}

} // namespace skalorin::exporter
