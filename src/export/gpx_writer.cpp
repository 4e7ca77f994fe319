#include "export/gpx_writer.h"

#include "charts/ground_height.h"
#include "export/export_strings.h"
#include "export/gpx_document.h"
#include "export/output_name.h"
#include "export/track_log.h"
#include "export/writer_common.h"
#include "export/writer_report.h"
#include "flightlog/log_files.h"
#include "model/atomic_file.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/regular_file.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <QFileInfo>
#include <QXmlStreamWriter>
#include <vector>

namespace skalorin::exporter {

using model::DateTime;
using model::Fields;
using sk_common::StrToFloatN;

namespace {

// The time text of a record; none for a time stamp that could not be read.
QString GpxTime(DateTime local) {
  return local > 0 ? UtcStamp(model::LocalToUTC(local)) : QString();
}

// An elevation the schema takes, or none.
QString GpxElevation(const QString &text) {
  return IsXsdDecimal(text) ? text : QString();
}

class GpxConversion {
public:
  GpxConversion(const ExportFlight &flight, const ExportSettings &settings, TrackLog log, Reporter &reporter)
      : flight_(flight), settings_(settings), log_(std::move(log)), reporter_(reporter) {}

  void readRows();
  int points() const { return int(points_.size()); }
  QByteArray document();

private:
  void GPXRow(QByteArrayView line, const Fields &f);
  void GPXRow13(const Fields &f);
  void BrGPXRow(const Fields &f);
  void H501GPXRow(const Fields &f);
  void keep(GpxPoint point) {
    if (IsValidGpxPoint(point))
      points_.push_back(std::move(point));
  }
  std::vector<GpxPoint> pilotTrack(bool &written);

  const ExportFlight &flight_;
  const ExportSettings &settings_;
  TrackLog log_;
  Reporter &reporter_;
  std::vector<GpxPoint> points_;
  double groundHeight_ = 0;
};

void GpxConversion::readRows() {
  Fields f;
  for (qsizetype i = log_.firstDataLine; i < log_.lines.size(); ++i) {
    const QByteArrayView line = log_.lines[i];
    f.split(line, log_.separator);
    if (f.size() < kMinTrackFields) {
      reporter_.logError(10897, QString::fromUtf8(text::RSINVALID));
      continue;
    }
    switch (log_.family) {
    case TrackFamily::Type13:
      GPXRow13(f);
      break;
    case TrackFamily::Breeze:
      BrGPXRow(f);
      break;
    case TrackFamily::H501:
      H501GPXRow(f);
      break;
    case TrackFamily::GroundStation:
      GPXRow(line, f);
      break;
    }
  }
}

void GpxConversion::GPXRow(QByteArrayView line, const Fields &f) {
  namespace t = model::telemetry;
  const int tag = log_.ctx.fModeColumn;
  if (log_.ctx.skipsE7Record(line) || !HasPosition(f[t::kLatitude], f[t::kLongitude]))
    return;
  const double altitude = StrToFloatN(f[t::kAltitude]);
  if (altitude < -1000 || altitude > 7999)
    return;
  if (!model::CheckVT(log_.ctx, f[log_.ctx.vehicleTypeColumn()], f[tag]) ||
      !model::IsFlyingMode(f[tag], log_.ctx.vehicleType, true))
    return;
  const DateTime local = RecordTime(log_, f[t::kTime]);
  if (points_.empty())
    groundHeight_ = charts::GetHfromST10(flight_.folder, flight_.key, local, reporter_);
  keep({CoordText(f[t::kLatitude]).text, CoordText(f[t::kLongitude]).text,
        model::FormatFloat(u"0.00", altitude + groundHeight_), GpxTime(local)});
}

void GpxConversion::GPXRow13(const Fields &f) {
  namespace t = model::type13;
  if (!HasPosition(f[t::kLatitude], f[t::kLongitude]))
    return;
  const DateTime local = RecordTime(log_, f[t::kTime]);
  if (local <= 0)
    return;
  keep({CoordText(f[t::kLatitude]).text, CoordText(f[t::kLongitude]).text,
        GpxElevation(AltitudeText(f[t::kAltitude])), GpxTime(local)});
}

void GpxConversion::BrGPXRow(const Fields &f) {
  namespace b = model::breeze;
  if (!HasPosition(f[b::kLatitude], f[b::kLongitude]) || model::Trimmed(f[b::kTakeOff]) == "0" ||
      !yun_defs::BrGPSFix(Text(model::Trimmed(f[b::kGps]))))
    return;
  const DateTime local = RecordTime(log_, f[b::kTime]);
  if (local <= 0)
    return;
  keep({yun_defs::BrCoordFormat(Text(f[b::kLatitude])), yun_defs::BrCoordFormat(Text(f[b::kLongitude])),
        yun_defs::BrTeilen(Text(f[b::kAltitudeCm]), 1), GpxTime(local)});
}

void GpxConversion::H501GPXRow(const Fields &f) {
  namespace h = model::h501;
  if (!HasPosition(f[h::kLatitude], f[h::kLongitude]))
    return;
  const DateTime local = RecordTime(log_, f[h::kTime]);
  if (local <= 0)
    return;
  keep({CoordText(f[h::kLatitude]).text, CoordText(f[h::kLongitude]).text,
        model::FormatFloat(u"0.0", StrToFloatN(f[h::kAltitude]) * 10), GpxTime(local)});
}

// The ground station's path, when it is wanted and its file is there; `written` tells whether the
// track goes into the document.
std::vector<GpxPoint> GpxConversion::pilotTrack(bool &written) {
  written = false;
  std::vector<GpxPoint> points;
  if (!settings_.pilotPath())
    return points;
  const QString path = flightlog::RemoteGPSFile(flight_.folder, flight_.key);
  if (!model::IsRegularFile(path)) // none, or a FIFO or device named like it
    return points;
  model::LineList lines;
  if (!LoadLog(path, lines, reporter_))
    return points;
  if (lines.size() <= 5)
    return points;
  written = true;
  namespace r = model::remote_gps;
  Fields f;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    f.split(lines[i], ',');
    if (f.size() < 6 || !HasPosition(f[r::kLatitude], f[r::kLongitude]))
      continue;
    // The ground station writes its own time form whatever the copter.
    const DateTime local = model::ZeitToDT(f[r::kTime], model::kVtTyphoonH);
    GpxPoint point{CoordText(f[r::kLatitude]).text, CoordText(f[r::kLongitude]).text,
                   GpxElevation(AltitudeText(f[r::kAltitude])), GpxTime(local)};
    if (IsValidGpxPoint(point))
      points.push_back(std::move(point));
  }
  return points;
}

QByteArray GpxConversion::document() {
  bool pilotWritten = false;
  const std::vector<GpxPoint> pilot = pilotTrack(pilotWritten);
  const QString logName = QFileInfo(flight_.logPath).fileName();

  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  GPXHeader(xml, settings_.programName, settings_.trackName,
            model::FormatDateTime(u"yyyy-mm-dd hh:nn", log_.startUtc) + QStringLiteral("h - ") + logName);
  // Every way-point comes before the first track, as the schema wants it.
  GPXPoint(xml, u"wpt", points_.front(), u"Start");
  GPXPoint(xml, u"wpt", pilot.empty() ? points_.back() : pilot.back(), u"Stop");
  GPXStartTrack(xml, logName);
  for (const GpxPoint &p : points_)
    GPXPoint(xml, u"trkpt", p);
  GPXEndTrack(xml);
  if (pilotWritten) {
    GPXStartTrack(xml, QFileInfo(flightlog::RemoteGPSFile(flight_.folder, flight_.key)).fileName());
    for (const GpxPoint &p : pilot)
      GPXPoint(xml, u"trkpt", p);
    GPXEndTrack(xml);
  }
  GPXFooter(xml);
  return bytes;
}

} // namespace

TrackDocument BuildGPX(const ExportFlight &flight, const ExportSettings &settings, model::LineList lines,
                       Reporter &reporter) {
  return BuildTrack<GpxConversion>(flight, settings, std::move(lines), reporter);
}

WriteOutcome MacheGPX(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter) {
  const QString target = OutputFileName(flight.logPath, OutFormatItem(kFormatGpx), flight.vehicleType);
  if (KeepsExistingOutput(target, reporter)) // the log says that the file is kept
    return WriteOutcome::Exists;
  model::LineList lines;
  if (!LoadLog(flight.logPath, lines, reporter))
    return WriteOutcome::Missing;
  const TrackDocument gpx = BuildGPX(flight, settings, std::move(lines), reporter);
  if (gpx.bytes.isEmpty())
    return WriteOutcome::NoFile;
  if (!model::WriteNewFileAtomic(target, gpx.bytes)) {
    ReportNotSaved(reporter, 10960, target);
    return WriteOutcome::Failed;
  }
  ReportSaved(reporter, target);
  return WriteOutcome::Written;
}

} // namespace skalorin::exporter
