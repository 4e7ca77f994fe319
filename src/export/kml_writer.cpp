#include "export/kml_writer.h"

#include "charts/ground_height.h"
#include "export/export_strings.h"
#include "export/kml_document.h"
#include "export/kmz.h"
#include "export/output_name.h"
#include "export/spool.h"
#include "export/track_log.h"
#include "export/writer_report.h"
#include "export/xml_element_run.h"
#include "flightlog/log_files.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/regular_file.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <QBuffer>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace skalorin::exporter {

using model::DateTime;
using model::Fields;
using sk_common::StrToFloatN;

namespace {

constexpr int kNoMode = 300; // no flight mode (yet)

// The markers that wait in memory at the most.
constexpr qsizetype kHeldMarkers = 4096;

// The kept points that wait at the most before they go to the document: some megabytes, and few
// pauses of the row readers for the element writers.
constexpr qsizetype kWritePoints = 131072;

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

// What a row reader makes of one line on its own: whether it is a track point, and the point's
// local time, texts and the values its markers need.
struct RowPoint {
  enum Kind : std::uint8_t { None, Short, Point } kind = None;
  DateTime local = 0;
  double lat = 0, lon = 0; // for the distance way-points (only with markers)
  double altitude = 0;     // ground station: metres, for an absolute track
  int mode = kNoMode;      // ground station: the flight mode
  int counters[3] = {};    // H501: marker, video and photo counters
  // The longitude, latitude and altitude texts in the chunk's buffer, a blank between them:
  // [begin, lonEnd), [lonEnd + 1, latEnd), [latEnd + 1, altEnd), all three as a track's coordinate.
  qsizetype begin = 0, lonEnd = 0, latEnd = 0, altEnd = 0;
};

// The points of a run of lines, and their texts one after the other (UTF-8). The worker also lays
// out what the track keeps of them: their coordinate texts and room for their times, in memory
// mapped for them, so that the thread taking the chunks in order neither copies nor faults them in.
struct RowChunk {
  std::vector<RowPoint> points;
  QByteArray texts;
  KmlTrackPiece piece;
};

// One conversion: the log, the settings, and what the row readers collect. The lines are read on
// the worker threads, each on its own (parse*); what depends on the points before (times in UTC,
// the start point, markers, the ground height) follows on this thread in line order (take*).
class KmlConversion {
public:
  KmlConversion(const ExportFlight &flight, const ExportSettings &settings, TrackLog log, Reporter &reporter)
      : flight_(flight), settings_(settings), log_(std::move(log)), reporter_(reporter) {}

  // Reads the log and writes the document to `out` as it goes, the track's coordinates held back on
  // `coords` until every time is written; false (nothing written) for 10 or fewer track points.
  bool write(QIODevice &out, Spool &coords, Spool &markers);
  int points() const { return n_; }

private:
  void readRows();
  // The kept points so far go to the document (the head before the first of them).
  void writePoints();
  void writeHead();
  void writeRest();
  void writePilotPath();
  // The row readers, one per family: KMLRow, KMLRow13, BrKMLRow, H501KMLRow. parse* tells whether a
  // record is a track point and works out what it can on its own; take* keeps it.
  bool parseKMLRow(const Fields &f, RowPoint &p, QByteArray &texts) const;
  bool parseKMLRow13(const Fields &f, RowPoint &p, QByteArray &texts) const;
  bool parseBrKMLRow(const Fields &f, RowPoint &p, QByteArray &texts) const;
  bool parseH501KMLRow(const Fields &f, RowPoint &p, QByteArray &texts) const;
  RowChunk parseLines(const model::LineList &lines, qsizetype begin, qsizetype end) const;
  void takeKMLRow(const RowPoint &p);
  void takeH501KMLRow(const RowPoint &p);
  void takeLines(const model::LineList &lines, qsizetype begin, RowChunk &chunk);
  // A distance way-point once the track has come far enough since the last one.
  void KMLWaypoint(double latitude, double longitude);

  // Sets the time of the record being kept (local as read, and UTC); with markers, the way-point.
  void setTime(const RowPoint &p);
  // Keeps the record at the UTC time set, with its texts in `texts` (the altitude `altitude` in
  // place of its own, when not empty); the first one is also the start point.
  void keep(const RowPoint &p, const QByteArray &texts, const QByteArray &altitude = {});
  // The texts of the last kept record (none before the first).
  QString lastWhen() const { return n_ ? utcStamp(lastUtc_) : QString(); }
  QString utcStamp(DateTime utc) const { return withMs_ ? UtcStampMs(utc) : UtcStamp(utc); }
  QString lastCoord() const { return QString::fromUtf8(lastCoord_); }
  void addMarker(Marker marker) {
    marker.when = lastWhen();
    marker.coordinates = lastCoord();
    keepMarker(std::move(marker));
  }
  // Markers wait for their place after the track: every kHeldMarkers of them go to the markers' spool.
  void keepMarker(Marker marker);
  void spoolMarkers();
  QString altitudeModeText() const;

  const ExportFlight &flight_;
  const ExportSettings &settings_;
  TrackLog log_;
  Reporter &reporter_;
  const RowChunk *chunk_ = nullptr; // the chunk being taken

  QIODevice *out_ = nullptr;
  Spool *coords_ = nullptr;
  std::optional<QXmlStreamWriter> xml_; // on out_, once the head is written

  int n_ = 0;
  // The kept records' times and coordinates not written yet, a piece for each chunk of lines: they
  // go to the document every kWritePoints points, each piece given back as it is written.
  std::vector<KmlTrackPiece> pieces_;
  qsizetype unwritten_ = 0;
  qsizetype pieceKept_ = 0; // the records of the last piece kept so far
  ByteRun altered_;         // the last piece's texts with altitudes of their own, if it has them
  QByteArrayView lastCoord_;
  QByteArray lastCoordHeld_; // lastCoord_'s text once its piece is written
  DateTime lastUtc_ = 0;
  bool withMs_ = false;         // the times written with their milliseconds
  std::vector<Marker> markers_; // not spooled yet
  Spool *markerSpool_ = nullptr;
  int previousMode_ = kNoMode;
  int previousCounters_[3] = {0, 0, 0};
  double altitudeOffset_ = 0;
  QString startWhen_, startCoord_;
  DateTime local_ = 0, utc_ = 0;
  double distanceSum_ = 0, previousLat_ = 0, previousLon_ = 0;
};

// The three texts of a point appended to `texts`, their ends noted in the point.
template <typename Lon, typename Lat, typename Alt>
void PutTexts(RowPoint &p, QByteArray &texts, Lon lon, Lat lat, Alt alt) {
  p.begin = texts.size();
  lon(texts);
  p.lonEnd = texts.size();
  texts.append(' ');
  lat(texts);
  p.latEnd = texts.size();
  texts.append(' ');
  alt(texts);
  p.altEnd = texts.size();
}

// Whether the position of a point's texts lies on the globe, judged as they are written.
bool TextsOnTheGlobe(const RowPoint &p, const QByteArray &texts, double lat, double lon) {
  const QByteArrayView all(texts);
  return OnTheGlobe(all.sliced(p.lonEnd + 1, p.latEnd - p.lonEnd - 1), lat,
                    all.sliced(p.begin, p.lonEnd - p.begin), lon);
}

// The way-point values (with markers) and the texts of a point whose fields hold plain degrees;
// the altitude's text comes from `alt`. False for a position off the globe.
template <typename Alt>
bool PutDegrees(bool markers, const Fields &f, int latColumn, int lonColumn, RowPoint &p, QByteArray &texts,
                Alt alt) {
  if (markers) {
    p.lat = StrToFloatN(f[latColumn]);
    p.lon = StrToFloatN(f[lonColumn]);
  }
  double lat = 0, lon = 0;
  PutTexts(
      p, texts, [&](QByteArray &out) { lon = AppendCoordText(out, f[lonColumn]); },
      [&](QByteArray &out) { lat = AppendCoordText(out, f[latColumn]); }, alt);
  return TextsOnTheGlobe(p, texts, lat, lon);
}

RowChunk KmlConversion::parseLines(const model::LineList &lines, qsizetype begin, qsizetype end) const {
  RowChunk c;
  c.points.resize(std::size_t(end - begin));
  c.texts.reserve((end - begin) * 32);
  Fields f;
  for (qsizetype i = begin; i < end; ++i) {
    RowPoint &p = c.points[std::size_t(i - begin)];
    p.begin = c.texts.size();
    const QByteArrayView line = lines[i];
    if (log_.ctx.skipsE7Record(line))
      continue;
    f.split(line, log_.separator);
    if (f.size() < kMinTrackFields) {
      p.kind = RowPoint::Short;
      continue;
    }
    bool point = false;
    switch (log_.family) {
    case TrackFamily::Type13:
      point = parseKMLRow13(f, p, c.texts);
      break;
    case TrackFamily::Breeze:
      point = parseBrKMLRow(f, p, c.texts);
      break;
    case TrackFamily::H501:
      point = parseH501KMLRow(f, p, c.texts);
      break;
    case TrackFamily::GroundStation:
      point = parseKMLRow(f, p, c.texts);
      break;
    }
    if (point)
      p.kind = RowPoint::Point;
    else
      c.texts.truncate(p.begin);
  }
  // Every point is kept: the track's piece of this chunk is its points' texts as they are.
  const qsizetype count = std::count_if(c.points.begin(), c.points.end(),
                                        [](const RowPoint &p) { return p.kind == RowPoint::Point; });
  c.piece.whenUtcs.resize(std::size_t(count));
  c.piece.coords.reserve(count, c.texts.size());
  for (const RowPoint &p : c.points)
    if (p.kind == RowPoint::Point)
      c.piece.coords << QByteArrayView(c.texts).sliced(p.begin, p.altEnd - p.begin);
  return c;
}

void KmlConversion::takeLines(const model::LineList &lines, qsizetype begin, RowChunk &chunk) {
  chunk_ = &chunk;
  pieces_.push_back(std::move(chunk.piece));
  pieceKept_ = 0;
  altered_ = ByteRun();
  for (std::size_t k = 0; k < chunk.points.size(); ++k) {
    const RowPoint &p = chunk.points[k];
    if (p.kind == RowPoint::Short) {
      reporter_.log(QString::fromUtf8(text::RSNOTUSED) + QStringLiteral(": ") +
                    Text(lines[begin + qsizetype(k)]));
      continue;
    }
    if (p.kind != RowPoint::Point)
      continue;
    switch (log_.family) {
    case TrackFamily::GroundStation:
      takeKMLRow(p);
      break;
    case TrackFamily::H501:
      takeH501KMLRow(p);
      break;
    case TrackFamily::Type13:
    case TrackFamily::Breeze:
      setTime(p);
      keep(p, chunk.texts);
      break;
    }
  }
  if (!altered_.isEmpty())
    pieces_.back().coords = std::move(altered_); // its buffers, and the last text's view, stay
  chunk_ = nullptr;
  unwritten_ += pieceKept_;
  if (n_ > kMinTrackPoints && unwritten_ >= kWritePoints)
    writePoints();
}

void KmlConversion::readRows() {
  // About 24 characters a time stamp and 40 a coordinate triple.
  withMs_ = log_.family == TrackFamily::GroundStation;
  ReadRowChunks<RowChunk>(
      log_.blocks, log_.firstDataLine,
      [&](const model::LineList &l, qsizetype begin, qsizetype end) { return parseLines(l, begin, end); },
      [&](const model::LineList &l, qsizetype, qsizetype begin, RowChunk &c) { takeLines(l, begin, c); });
}

void KmlConversion::setTime(const RowPoint &p) {
  local_ = p.local;
  utc_ = log_.clock.toUtc(p.local);
  if (settings_.markers)
    KMLWaypoint(p.lat, p.lon);
}

void KmlConversion::keep(const RowPoint &p, const QByteArray &texts, const QByteArray &altitude) {
  KmlTrackPiece &piece = pieces_.back();
  const QByteArrayView all(texts);
  piece.whenUtcs[std::size_t(pieceKept_)] = utc_;
  lastUtc_ = utc_;
  if (altitude.isEmpty()) {
    lastCoord_ = piece.coords[pieceKept_];
  } else {
    if (altered_.isEmpty())
      altered_.reserve(piece.coords.size(), piece.coords.bytes() + piece.coords.size() * 8);
    altered_.append(all.sliced(p.begin, p.latEnd + 1 - p.begin));
    altered_.append(altitude);
    altered_.endText();
    lastCoord_ = altered_.last();
  }
  ++pieceKept_;
  if (n_ == 0) {
    startWhen_ = utcStamp(utc_);
    startCoord_ = QString::fromUtf8(all.sliced(p.begin, p.latEnd - p.begin))
                      .replace(QLatin1Char(' '), QLatin1Char(',')) +
                  QStringLiteral(",0.0");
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
      keepMarker({model::FormatDateTime(u"nn:ss", utc_) + QLatin1Char('s'), lastWhen(),
                  QString::fromUtf16(kStyleWaypoint), lastCoord()});
    distanceSum_ = 0;
  }
}

bool KmlConversion::parseKMLRow(const Fields &f, RowPoint &p, QByteArray &texts) const {
  namespace t = model::telemetry;
  const int tag = log_.ctx.fModeColumn;
  if (!HasPosition(f[t::kLatitude], f[t::kLongitude]))
    return false;
  const double altitude = StrToFloatN(f[t::kAltitude]);
  if (altitude < -1000 || altitude > 7999)
    return false;
  if (!model::CheckVT(log_.ctx, f[log_.ctx.vehicleTypeColumn()], f[tag]) ||
      !model::IsFlyingMode(f[tag], log_.ctx.vehicleType, true))
    return false;
  p.local = RecordTime(log_, f[t::kTime]);
  p.altitude = altitude;
  p.mode = sk_common::StrToIntDef(model::Trimmed(f[tag]), kNoMode);
  return PutDegrees(settings_.markers, f, t::kLatitude, t::kLongitude, p, texts,
                    [&](QByteArray &out) { AppendAltitudeText(out, f[t::kAltitude]); });
}

void KmlConversion::takeKMLRow(const RowPoint &p) {
  setTime(p);
  if (n_ == 0 && settings_.altitudeMode() == 0)
    altitudeOffset_ = charts::GetHfromST10(flight_.folder, flight_.key, local_, reporter_);
  // An absolute track carries the ground height in every point.
  keep(p, chunk_->texts,
       altitudeOffset_ != 0 && settings_.altitudeMode() == 0
           ? model::FormatFloat(u"0.00", p.altitude + altitudeOffset_).toLatin1()
           : QByteArray());
  if (previousMode_ != kNoMode && p.mode != kNoMode && p.mode != previousMode_) {
    Marker marker = FlightModeMarker(p.mode);
    if (!marker.name.isEmpty())
      addMarker(std::move(marker));
  }
  previousMode_ = p.mode;
}

bool KmlConversion::parseKMLRow13(const Fields &f, RowPoint &p, QByteArray &texts) const {
  namespace t = model::type13;
  if (!HasPosition(f[t::kLatitude], f[t::kLongitude]))
    return false;
  p.local = RecordTime(log_, f[t::kTime]);
  if (p.local <= 0)
    return false;
  return PutDegrees(settings_.markers, f, t::kLatitude, t::kLongitude, p, texts,
                    [&](QByteArray &out) { AppendAltitudeText(out, f[t::kAltitude]); });
}

bool KmlConversion::parseBrKMLRow(const Fields &f, RowPoint &p, QByteArray &texts) const {
  namespace b = model::breeze;
  if (!HasPosition(f[b::kLatitude], f[b::kLongitude]) || model::Trimmed(f[b::kTakeOff]) == "0")
    return false;
  p.local = RecordTime(log_, f[b::kTime]);
  if (p.local <= 0)
    return false;
  const QString latField = Text(f[b::kLatitude]), lonField = Text(f[b::kLongitude]);
  // The app's digits with the point put in: their value is that of the text.
  p.lat = yun_defs::BrCoordToFloat(latField);
  p.lon = yun_defs::BrCoordToFloat(lonField);
  PutTexts(
      p, texts, [&](QByteArray &out) { out += yun_defs::BrCoordFormat(lonField).toUtf8(); },
      [&](QByteArray &out) { out += yun_defs::BrCoordFormat(latField).toUtf8(); },
      [&](QByteArray &out) { out += yun_defs::BrTeilen(Text(f[b::kAltitudeCm]), 1).toUtf8(); });
  return TextsOnTheGlobe(p, texts, p.lat, p.lon);
}

bool KmlConversion::parseH501KMLRow(const Fields &f, RowPoint &p, QByteArray &texts) const {
  namespace h = model::h501;
  if (!HasPosition(f[h::kLatitude], f[h::kLongitude]))
    return false;
  p.local = RecordTime(log_, f[h::kTime]);
  if (p.local <= 0)
    return false;
  const int columns[3] = {h::kMarker, h::kVideo, h::kPhoto};
  for (int c = 0; c < 3; ++c)
    p.counters[c] = sk_common::StrToIntDef(model::Trimmed(f[columns[c]]), 0);
  return PutDegrees(settings_.markers, f, h::kLatitude, h::kLongitude, p, texts, [&](QByteArray &out) {
    out += model::FormatFloat(u"0.0", StrToFloatN(f[h::kAltitude]) * 10).toLatin1();
  });
}

void KmlConversion::takeH501KMLRow(const RowPoint &p) {
  setTime(p);
  keep(p, chunk_->texts);
  // Marker, video and photo counters: an event wherever one rises to a new value.
  static const char *const names[3] = {"marker", "video", "photo"};
  static const char16_t *const styles[3] = {kStyleInfo, kStylePhoto, kStylePhoto};
  for (int c = 0; c < 3; ++c) {
    const int value = p.counters[c];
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

bool KmlConversion::write(QIODevice &out, Spool &coords, Spool &markers) {
  out_ = &out;
  coords_ = &coords;
  markerSpool_ = &markers;
  readRows();
  if (n_ <= kMinTrackPoints)
    return false;
  writePoints();
  writeRest();
  return true;
}

void KmlConversion::writeHead() {
  xml_.emplace(out_);
  QXmlStreamWriter &xml = *xml_;
  KMLHeader(xml, flight_.logPath, log_.startUtc, settings_);
  KMLPointPlacemark(xml, {}, startWhen_, kStyleStart, startCoord_);
  KmlTrack track;
  track.name = settings_.trackName;
  track.description = QFileInfo(flight_.logPath).fileName();
  track.altitudeMode = altitudeModeText();
  track.extrude = settings_.extrude();
  KMLStartTrackPlacemark(xml, track);
}

void KmlConversion::writePoints() {
  if (!xml_)
    writeHead();
  // The last kept text outlives its piece.
  lastCoordHeld_ = lastCoord_.toByteArray();
  lastCoord_ = lastCoordHeld_;
  KMLTrackWhens(*xml_, pieces_, withMs_);
  KMLTrackCoords(*xml_, *coords_, pieces_);
  pieces_.clear();
  unwritten_ = 0;
}

void KmlConversion::keepMarker(Marker marker) {
  markers_.push_back(std::move(marker));
  if (qsizetype(markers_.size()) >= kHeldMarkers)
    spoolMarkers();
}

void KmlConversion::spoolMarkers() {
  // Inside kml and Document, after the track placemark.
  QXmlStreamWriter like;
  KMLFormatting(like);
  WriteSiblings(
      like, *markerSpool_, 2, qsizetype(markers_.size()),
      [&](QXmlStreamWriter &w, qsizetype i) {
        const Marker &m = markers_[std::size_t(i)];
        KMLPointPlacemark(w, m.name, m.when, m.style, m.coordinates);
      },
      [&](QByteArray &out, qsizetype i) {
        const Marker &m = markers_[std::size_t(i)];
        return AppendPointPlacemark(out, like, 2, m.name, m.when, m.style, m.coordinates);
      });
  markers_.clear();
}

void KmlConversion::writeRest() {
  QXmlStreamWriter &xml = *xml_;
  coords_->copyTo(*out_);
  KMLEndTrackPlacemark(xml);
  spoolMarkers();
  markerSpool_->copyTo(*out_);
  KMLPointPlacemark(xml, {}, lastWhen(), kStyleLanding, lastCoord());
  writePilotPath();
  KMLFooter(xml);
}

// The pilot's path (its RemoteGPS file) as a line placemark, when it is wanted and its file is there;
// its tuples go to the document as they are read.
void KmlConversion::writePilotPath() {
  if (log_.family != TrackFamily::GroundStation || !settings_.pilotPath())
    return;
  const QString path = flightlog::RemoteGPSFile(flight_.folder, flight_.key);
  if (!model::IsRegularFile(path)) // none, or a FIFO or device named like it
    return;
  model::LogBlocks pilot;
  if (!LoadLog(path, pilot, kPilotFirstLines, reporter_))
    return;
  if (pilot.lines().size() < kPilotFirstLines)
    return;
  namespace r = model::remote_gps;
  KMLStartLinePlacemark(*xml_, u"RemoteGPS", QFileInfo(path).fileName(), kStyleGroundStation,
                        AltitudeModeName(2));
  ReadRowChunks<QByteArray>(
      pilot, 1,
      [&](const model::LineList &lines, qsizetype begin, qsizetype end) {
        // Numbers, commas and line breaks: plain text.
        QByteArray chunk;
        chunk.reserve((end - begin) * 30);
        Fields f;
        for (qsizetype i = begin; i < end; ++i) {
          f.split(lines[i], ',');
          if (f.size() < 6 || !HasPosition(f[r::kLatitude], f[r::kLongitude]))
            continue;
          const qsizetype at = chunk.size();
          chunk.append('\n');
          const double lon = AppendCoordText(chunk, f[r::kLongitude]);
          const qsizetype lonEnd = chunk.size();
          chunk.append(',');
          const double lat = AppendCoordText(chunk, f[r::kLatitude]);
          const QByteArrayView all(chunk);
          if (OnTheGlobe(all.sliced(lonEnd + 1), lat, all.sliced(at + 1, lonEnd - at - 1), lon))
            chunk.append(",0.0");
          else
            chunk.truncate(at);
        }
        return chunk;
      },
      [&](const model::LineList &, qsizetype, qsizetype, const QByteArray &chunk) { out_->write(chunk); });
  KMLEndLinePlacemark(*xml_);
}

} // namespace

TrackDocument BuildKML(const ExportFlight &flight, const ExportSettings &settings, model::LogBlocks log,
                       Reporter &reporter) {
  if (log.lines().size() <= kMinTrackLines)
    return {};
  // About 24 characters a time stamp and 40 a coordinate triple, with their tags and indentation.
  const qsizetype lines = log.estimatedLines();
  KmlConversion conversion(flight, settings, PrepareTrackLog(flight, settings, std::move(log)), reporter);
  TrackDocument out;
  ReserveDocument(out.bytes, lines * 120 + 8192);
  QBuffer bytes(&out.bytes);
  bytes.open(QIODevice::WriteOnly);
  Spool coords, markers;
  if (!conversion.write(bytes, coords, markers))
    return {};
  out.points = conversion.points();
  return out;
}

TrackDocument BuildKML(const ExportFlight &flight, const ExportSettings &settings, model::LineList lines,
                       Reporter &reporter) {
  return BuildKML(flight, settings, model::LogBlocks(std::move(lines)), reporter);
}

namespace {

// A spool's failure is the write's.
void TellSpoolFailure(model::AtomicFileStream &stream, const Spool &spool) {
  if (spool.error() != 0)
    stream.fail(model::WriteStep::Write, spool.error());
}

} // namespace

WriteOutcome MacheKML(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                      model::FileWriter &files) {
  model::LogBlocks log;
  if (!LoadLog(flight.logPath, log, kTrackFirstLines, reporter))
    return WriteOutcome::Missing;
  if (log.lines().size() <= kMinTrackLines)
    return WriteOutcome::NoFile;
  const QString kmlName = OutputFileName(flight.logPath, OutFormatItem(kFormatKml), flight.vehicleType);
  const bool kmz = settings.outFormat == kFormatKmz;
  const QString target = kmz ? KmzFileName(kmlName) : kmlName;
  KmlConversion conversion(flight, settings, PrepareTrackLog(flight, settings, std::move(log)), reporter);
  // What waits goes beside the output, not into memory.
  const QString folder = FolderOf(target);
  Spool coords(folder), markers(folder);
  // Made with its first bytes: a flight of no track leaves nothing.
  const std::unique_ptr<model::AtomicFileStream> stream =
      files.stream(target, model::AtomicFileStream::Mode::Replace);
  QString error;
  bool ok = false;
  if (kmz) {
    Spool kml(folder);
    if (!conversion.write(kml, coords, markers))
      return WriteOutcome::NoFile;
    TellSpoolFailure(*stream, coords);
    TellSpoolFailure(*stream, markers);
    TellSpoolFailure(*stream, kml);
    // A stream failed already tells its reason at the commit.
    ok = (stream->failed() || WriteKMZ(*stream, QFileInfo(kmlName).fileName(), kml, &error)) &&
         stream->commit(&error);
  } else {
    StreamDevice out(*stream);
    if (!conversion.write(out, coords, markers))
      return WriteOutcome::NoFile;
    TellSpoolFailure(*stream, coords);
    TellSpoolFailure(*stream, markers);
    ok = stream->commit(&error);
  }
  if (!ok) {
    ReportNotSaved(reporter, 10667, target, error);
    return WriteOutcome::Failed;
  }
  ReportSaved(reporter, target);
  return WriteOutcome::Written;
}

} // namespace skalorin::exporter
