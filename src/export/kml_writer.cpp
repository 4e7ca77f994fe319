#include "export/kml_writer.h"

#include "charts/ground_height.h"
#include "export/export_strings.h"
#include "export/kml_document.h"
#include "export/kmz.h"
#include "export/output_name.h"
#include "export/track_log.h"
#include "export/writer_report.h"
#include "export/xml_element_run.h"
#include "flightlog/log_files.h"
#include "model/atomic_file.h"
#include "model/format.h"
#include "model/log_formats.h"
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

constexpr int kNoMode = 300; // no flight mode (yet)

struct Marker {
  QString name, when, style, coordinates;
};

// The marker of a change to a flight mode; no name for a mode that has none.
Marker FlightModeMarker(int mode) {
  switch (mode) {
  case 3:
    return {QStringLiteral("Angle mode"), {}, QString::fromUtf16(kStyleInfo), {}};
  case 4:
  case 7:
  case 22:
  case 24:
    return {QStringLiteral("GPS lost"), {}, QString::fromUtf16(kStyleAlert), {}};
  case 6:
  case 21:
  case 23:
    return {QStringLiteral("Smart mode"), {}, QString::fromUtf16(kStyleInfo), {}};
  case 12:
    return {QStringLiteral("Emergency"), {}, QString::fromUtf16(kStyleAlert), {}};
  case 13:
  case 14:
    return {QStringLiteral("RTH"), {}, QString::fromUtf16(kStyleInfo), {}};
  case 26:
  case 27:
  case 28:
  case 29:
    return {QStringLiteral("Task"), {}, QString::fromUtf16(kStyleInfo), {}};
  default:
    return {};
  }
}

// One conversion: the log, the settings, and what the row readers collect.
class KmlConversion {
public:
  KmlConversion(const ExportFlight &flight, const ExportSettings &settings, TrackLog log, Reporter &reporter)
      : flight_(flight), settings_(settings), log_(std::move(log)), reporter_(reporter) {}

  void readRows();
  int points() const { return n_; }
  QByteArray document();

private:
  // Row readers, one per family.
  void KMLRow(const Fields &f);
  void KMLRow13(const Fields &f);
  void BrKMLRow(const Fields &f);
  void H501KMLRow(const Fields &f);
  // A distance way-point once the track has come far enough since the last one.
  void KMLWaypoint(double latitude, double longitude);

  // Sets the time of the record being kept (local as read, and UTC).
  void setTime(DateTime local);
  // Appends a kept record at the UTC time set, from the texts in lon_, lat_ and alt_; the first one
  // is also the start point.
  void keep(bool withMs);
  // Sets lon_ and lat_ to the coordinate texts of the fields, alt_ to nothing.
  void setCoordinates(QByteArrayView lonField, QByteArrayView latField) {
    lon_.truncate(0);
    lat_.truncate(0);
    alt_.truncate(0);
    AppendCoordText(lon_, lonField);
    AppendCoordText(lat_, latField);
  }
  // The texts of the last kept record (none before the first).
  QString lastWhen() const { return n_ ? whens_.last().toString() : QString(); }
  QString lastCoord() const { return n_ ? coords_.last().toString() : QString(); }
  void addMarker(Marker marker) {
    marker.when = lastWhen();
    marker.coordinates = lastCoord();
    markers_.push_back(std::move(marker));
  }
  QString altitudeModeText() const;
  void pilotPath(QXmlStreamWriter &xml);

  const ExportFlight &flight_;
  const ExportSettings &settings_;
  TrackLog log_;
  Reporter &reporter_;

  int n_ = 0;
  TextRun whens_, coords_;
  QString lon_, lat_, alt_; // the texts of the record being kept (reused record after record)
  std::vector<Marker> markers_;
  int previousMode_ = kNoMode;
  int previousCounters_[3] = {0, 0, 0};
  double altitudeOffset_ = 0;
  QString startWhen_, startCoord_;
  DateTime local_ = 0, utc_ = 0;
  double distanceSum_ = 0, previousLat_ = 0, previousLon_ = 0;
};

void KmlConversion::readRows() {
  // About 24 characters a time stamp and 40 a coordinate triple.
  const qsizetype lines = log_.lines.size() - log_.firstDataLine;
  whens_.reserve(lines, lines * 24);
  coords_.reserve(lines, lines * 40);
  Fields f;
  for (qsizetype i = log_.firstDataLine; i < log_.lines.size(); ++i) {
    const QByteArrayView line = log_.lines[i];
    if (log_.ctx.skipsE7Record(line))
      continue;
    f.split(line, log_.separator);
    if (f.size() < kMinTrackFields) {
      reporter_.log(QString::fromUtf8(text::RSNOTUSED) + QStringLiteral(": ") + Text(line));
      continue;
    }
    switch (log_.family) {
    case TrackFamily::Type13:
      KMLRow13(f);
      break;
    case TrackFamily::Breeze:
      BrKMLRow(f);
      break;
    case TrackFamily::H501:
      H501KMLRow(f);
      break;
    case TrackFamily::GroundStation:
      KMLRow(f);
      break;
    }
  }
}

void KmlConversion::setTime(DateTime local) {
  local_ = local;
  utc_ = log_.clock.toUtc(local);
}

void KmlConversion::keep(bool withMs) {
  AppendUtcStamp(whens_.next(), utc_, withMs);
  whens_.endText();
  QString &coord = coords_.next();
  coord.append(lon_);
  coord.append(QLatin1Char(' '));
  coord.append(lat_);
  coord.append(QLatin1Char(' '));
  coord.append(alt_);
  coords_.endText();
  if (n_ == 0) {
    startWhen_ = whens_.last().toString();
    startCoord_ = lon_ + QLatin1Char(',') + lat_ + QStringLiteral(",0.0");
  }
  ++n_;
}

void KmlConversion::KMLWaypoint(double latitude, double longitude) {
  distanceSum_ += sk_common::DeltaKoord(previousLat_, previousLon_, latitude, longitude);
  previousLat_ = latitude;
  previousLon_ = longitude;
  if (distanceSum_ > settings_.distWP) {
    // Placed at the point kept before this record; before the first one there is none to place it at.
    if (n_ > 0)
      markers_.push_back({model::FormatDateTime(u"nn:ss", utc_) + QLatin1Char('s'), lastWhen(),
                          QString::fromUtf16(kStyleWaypoint), lastCoord()});
    distanceSum_ = 0;
  }
}

void KmlConversion::KMLRow(const Fields &f) {
  namespace t = model::telemetry;
  const int tag = log_.ctx.fModeColumn;
  if (!HasPosition(f[t::kLatitude], f[t::kLongitude]))
    return;
  const double altitude = StrToFloatN(f[t::kAltitude]);
  if (altitude < -1000 || altitude > 7999)
    return;
  if (!model::CheckVT(log_.ctx, f[log_.ctx.vehicleTypeColumn()], f[tag]) ||
      !model::IsFlyingMode(f[tag], log_.ctx.vehicleType, true))
    return;
  setTime(RecordTime(log_, f[t::kTime]));
  if (settings_.markers)
    KMLWaypoint(StrToFloatN(f[t::kLatitude]), StrToFloatN(f[t::kLongitude]));
  if (n_ == 0 && settings_.altitudeMode() == 0)
    altitudeOffset_ = charts::GetHfromST10(flight_.folder, flight_.key, local_, reporter_);
  setCoordinates(f[t::kLongitude], f[t::kLatitude]);
  // An absolute track carries the ground height in every point.
  if (altitudeOffset_ != 0 && settings_.altitudeMode() == 0)
    alt_ = model::FormatFloat(u"0.00", altitude + altitudeOffset_);
  else
    AppendAltitudeText(alt_, f[t::kAltitude]);
  keep(true);

  const int mode = sk_common::StrToIntDef(model::Trimmed(f[tag]), kNoMode);
  if (previousMode_ != kNoMode && mode != kNoMode && mode != previousMode_) {
    Marker marker = FlightModeMarker(mode);
    if (!marker.name.isEmpty())
      addMarker(std::move(marker));
  }
  previousMode_ = mode;
}

void KmlConversion::KMLRow13(const Fields &f) {
  namespace t = model::type13;
  if (!HasPosition(f[t::kLatitude], f[t::kLongitude]))
    return;
  const DateTime local = RecordTime(log_, f[t::kTime]);
  if (local <= 0)
    return;
  setTime(local);
  if (settings_.markers)
    KMLWaypoint(StrToFloatN(f[t::kLatitude]), StrToFloatN(f[t::kLongitude]));
  setCoordinates(f[t::kLongitude], f[t::kLatitude]);
  AppendAltitudeText(alt_, f[t::kAltitude]);
  keep(false);
}

void KmlConversion::BrKMLRow(const Fields &f) {
  namespace b = model::breeze;
  if (!HasPosition(f[b::kLatitude], f[b::kLongitude]) || model::Trimmed(f[b::kTakeOff]) == "0")
    return;
  const DateTime local = RecordTime(log_, f[b::kTime]);
  if (local <= 0)
    return;
  setTime(local);
  const QString latField = Text(f[b::kLatitude]), lonField = Text(f[b::kLongitude]);
  if (settings_.markers)
    KMLWaypoint(yun_defs::BrCoordToFloat(latField), yun_defs::BrCoordToFloat(lonField));
  lon_ = yun_defs::BrCoordFormat(lonField);
  lat_ = yun_defs::BrCoordFormat(latField);
  alt_ = yun_defs::BrTeilen(Text(f[b::kAltitudeCm]), 1);
  keep(false);
}

void KmlConversion::H501KMLRow(const Fields &f) {
  namespace h = model::h501;
  if (!HasPosition(f[h::kLatitude], f[h::kLongitude]))
    return;
  const DateTime local = RecordTime(log_, f[h::kTime]);
  if (local <= 0)
    return;
  setTime(local);
  if (settings_.markers)
    KMLWaypoint(StrToFloatN(f[h::kLatitude]), StrToFloatN(f[h::kLongitude]));
  setCoordinates(f[h::kLongitude], f[h::kLatitude]);
  alt_ = model::FormatFloat(u"0.0", StrToFloatN(f[h::kAltitude]) * 10);
  keep(false);

  // Marker, video and photo counters: an event wherever one rises to a new value.
  static const char *const names[3] = {"marker", "video", "photo"};
  static const char16_t *const styles[3] = {kStyleInfo, kStylePhoto, kStylePhoto};
  const int columns[3] = {h::kMarker, h::kVideo, h::kPhoto};
  for (int c = 0; c < 3; ++c) {
    const int value = sk_common::StrToIntDef(model::Trimmed(f[columns[c]]), 0);
    if (value > 0 && value != previousCounters_[c])
      addMarker({QString::fromLatin1(names[c]), {}, QString::fromUtf16(styles[c]), {}});
    previousCounters_[c] = value;
  }
}

QString KmlConversion::altitudeModeText() const {
  if (altitudeOffset_ != 0 && settings_.altitudeMode() == 0)
    return AltitudeModeName(0);
  return AltitudeModeName(settings_.altitudeMode() == 2 ? 2 : 1);
}

void KmlConversion::pilotPath(QXmlStreamWriter &xml) {
  if (log_.family != TrackFamily::GroundStation || !settings_.pilotPath())
    return;
  const QString path = flightlog::RemoteGPSFile(flight_.folder, flight_.key);
  if (!QFileInfo::exists(path))
    return;
  model::LineList lines;
  if (!LoadLog(path, lines, reporter_))
    return;
  if (lines.size() <= 5)
    return;
  namespace r = model::remote_gps;
  QStringList points;
  Fields f;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    f.split(lines[i], ',');
    if (f.size() < 6 || !HasPosition(f[r::kLatitude], f[r::kLongitude]))
      continue;
    points.append(CoordText(f[r::kLongitude]).text + QLatin1Char(',') + CoordText(f[r::kLatitude]).text +
                  QStringLiteral(",0.0"));
  }
  KMLLinePlacemark(xml, u"RemoteGPS", QFileInfo(path).fileName(), kStyleGroundStation, AltitudeModeName(2),
                   points);
}

QByteArray KmlConversion::document() {
  QByteArray bytes;
  // The track's texts and, for each point, its two elements' tags and indentation.
  bytes.reserve(whens_.characters() + coords_.characters() + qsizetype(n_) * 48 +
                qsizetype(markers_.size()) * 256 + 8192);
  QXmlStreamWriter xml(&bytes);
  KMLHeader(xml, flight_.logPath, log_.startUtc, settings_);
  KMLPointPlacemark(xml, {}, startWhen_, kStyleStart, startCoord_);
  const QString landingWhen = lastWhen(), landingCoord = lastCoord(); // before the track takes the texts
  KmlTrack track;
  track.name = settings_.trackName;
  track.description = QFileInfo(flight_.logPath).fileName();
  track.altitudeMode = altitudeModeText();
  track.extrude = settings_.extrude();
  track.whens = std::move(whens_);
  track.coords = std::move(coords_);
  KMLTrackPlacemark(xml, track);
  // Inside kml and Document, after the track placemark.
  WriteSiblings(xml, 2, qsizetype(markers_.size()), [&](QXmlStreamWriter &w, qsizetype i) {
    const Marker &m = markers_[std::size_t(i)];
    KMLPointPlacemark(w, m.name, m.when, m.style, m.coordinates);
  });
  KMLPointPlacemark(xml, {}, landingWhen, kStyleLanding, landingCoord);
  pilotPath(xml);
  KMLFooter(xml);
  return bytes;
}

} // namespace

TrackDocument BuildKML(const ExportFlight &flight, const ExportSettings &settings, model::LineList lines,
                       Reporter &reporter) {
  return BuildTrack<KmlConversion>(flight, settings, std::move(lines), reporter);
}

WriteOutcome MacheKML(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter) {
  model::LineList lines;
  if (!LoadLog(flight.logPath, lines, reporter))
    return WriteOutcome::Missing;
  const TrackDocument kml = BuildKML(flight, settings, std::move(lines), reporter);
  if (kml.bytes.isEmpty())
    return WriteOutcome::NoFile;
  const QString kmlName = OutputFileName(flight.logPath, OutFormatItem(kFormatKml), flight.vehicleType);
  QString target = kmlName;
  bool ok;
  if (settings.outFormat == kFormatKmz) {
    target = KmzFileName(kmlName);
    ok = MacheKMZ(target, QFileInfo(kmlName).fileName(), kml.bytes);
  } else {
    ok = model::WriteFileAtomic(target, kml.bytes);
  }
  if (!ok) {
    ReportNotSaved(reporter, 10667, target);
    return WriteOutcome::Failed;
  }
  ReportSaved(reporter, target);
  return WriteOutcome::Written;
}

} // namespace skalorin::exporter
