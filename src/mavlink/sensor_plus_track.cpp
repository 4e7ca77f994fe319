// The track of a MAVLink flight, from the points the decoders collected, with the KML and GPX
// building blocks of the converters.
#include "mavlink/sensor_plus_track.h"

#include "export/export_strings.h"
#include "export/gpx_document.h"
#include "export/kml_document.h"
#include "export/kmz.h"
#include "model/atomic_file.h"
#include "model/format.h"
#include "model/reporter.h"

#include <QFileInfo>
#include <QXmlStreamWriter>

namespace skalorin::mavlink {

namespace {

// A comment may not hold "--" (nor end in "-").
QString commentText(const QString &text) {
  // One pass is not enough: "---" first becomes "- --", which still holds a "--", and only the
  // second pass gives "- - -". Hence the loop.
  QString t = text;
  while (t.contains(QLatin1String("--")))
    t.replace(QLatin1String("--"), QLatin1String("- -"));
  if (t.endsWith(QLatin1Char('-')))
    t += QLatin1Char(' ');
  return QLatin1Char(' ') + t + QLatin1Char(' ');
}

QString num(double v) {
  return model::FloatToStr(v);
}

// The pointer goes into `items` and holds only while the vector is unchanged. It is null when the
// list is empty or has comments alone; WriteSensorPlusTrack tests for that, so the document
// builders dereference it unchecked.
const TrackItem *firstPoint(const std::vector<TrackItem> &items) {
  for (const TrackItem &i : items)
    if (i.kind == TrackItem::Point)
      return &i;
  return nullptr;
}

const TrackItem *lastPoint(const std::vector<TrackItem> &items) {
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->kind == TrackItem::Point)
      return &*it;
  return nullptr;
}

// Needs at least one point and non-null options. The start and landing placemarks frame the track,
// and the whole document is built in memory.
QByteArray kmlDocument(const TrackDocument &doc, const std::vector<TrackItem> &items) {
  const exporter::ExportSettings &s = doc.options->exportSettings;
  const TrackItem *first = firstPoint(items), *last = lastPoint(items);
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  exporter::KMLHeader(xml, doc.fileName, doc.fileDate, s);
  // KML puts longitude before latitude. Placemarks join the values with commas, while the track's
  // coords below take spaces.
  const auto coords = [](const TrackItem &p) { return num(p.lon) + "," + num(p.lat) + "," + p.altitude; };
  exporter::KMLPointPlacemark(xml, {}, first->time, exporter::kStyleStart, coords(*first));
  exporter::KmlTrack track;
  track.name = s.trackName;
  track.description = QFileInfo(doc.fileName).fileName();
  track.altitudeMode = exporter::AltitudeModeName(s.altitudeMode());
  track.extrude = s.extrude();
  // Comments go to the XML at once, whereas points are only gathered here and written after the
  // loop. In the KML all comments therefore stand before the track.
  for (const TrackItem &i : items) {
    if (i.kind == TrackItem::Comment) {
      xml.writeComment(commentText(i.comment)); // status texts and clock resets, in flight order
      continue;
    }
    // Times and coordinates are parallel lists: each point adds one entry to both, so equal
    // indexes belong together.
    track.whens << i.time;
    track.coords << num(i.lon) + " " + num(i.lat) + " " + i.altitude;
  }
  exporter::KMLTrackPlacemark(xml, track);
  exporter::KMLPointPlacemark(xml, {}, last->time, exporter::kStyleLanding, coords(*last));
  exporter::KMLFooter(xml);
  return bytes;
}

// Has the same preconditions as kmlDocument, but GpxPoint takes latitude first.
QByteArray gpxDocument(const TrackDocument &doc, const std::vector<TrackItem> &items) {
  const exporter::ExportSettings &s = doc.options->exportSettings;
  const auto point = [](const TrackItem &p) {
    return exporter::GpxPoint{num(p.lat), num(p.lon), p.altitude, p.time};
  };
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  const QString shortName = QFileInfo(doc.fileName).fileName();
  exporter::GPXHeader(xml, s.programName, s.trackName,
                      model::FormatDateTime(u"yyyy-mm-dd hh:nn", doc.fileDate) + "h - " + shortName);
  exporter::GPXPoint(xml, u"wpt", point(*firstPoint(items)), u"Start");
  exporter::GPXPoint(xml, u"wpt", point(*lastPoint(items)), u"Stop"); // every wpt before the trk
  exporter::GPXStartTrack(xml, shortName);
  // Points are written as they are met, so a comment lands between its neighbouring track points.
  // A point that IsValidGpxPoint rejects is left out of the track.
  for (const TrackItem &i : items) {
    if (i.kind == TrackItem::Comment)
      xml.writeComment(commentText(i.comment));
    else if (exporter::IsValidGpxPoint(point(i)))
      exporter::GPXPoint(xml, u"trkpt", point(i));
  }
  exporter::GPXEndTrack(xml);
  exporter::GPXFooter(xml);
  return bytes;
}

} // namespace

QString WriteSensorPlusTrack(const TrackDocument &doc, const std::vector<TrackItem> &items,
                             Reporter &reporter) {
  // A flight without a position gives no file and no message, just the empty name.
  if (!doc.options || !firstPoint(items))
    return {};
  const int format = doc.options->exportSettings.outFormat;
  const bool gpx = format == exporter::kFormatGpx;
  // For KMZ this stays the .kml name, which becomes the document's name inside the archive;
  // `target` is the file on disk.
  const QString out = OutputName(doc.fileName, gpx ? QStringLiteral(".gpx") : QStringLiteral(".kml"));
  const QString target = format == exporter::kFormatKmz ? exporter::KmzFileName(out) : out;
  const QString notSaved = target + " " + QString::fromUtf8(exporter::text::RSNOTSAVED);
  // Compares device and inode, so a source reached through a link or another spelling of its path
  // is recognised too. It must come before the write, which replaces an existing target.
  if (model::IsSameFile(target, doc.fileName)) {
    reporter.logError(2770, notSaved + ": " + QString::fromUtf8("Quelldatei wird nicht überschrieben"));
    return {};
  }
  const QByteArray bytes = gpx ? gpxDocument(doc, items) : kmlDocument(doc, items);
  QString error;
  const bool ok = format == exporter::kFormatKmz
                      ? exporter::MacheKMZ(target, QFileInfo(out).fileName(), bytes, &error)
                      : model::WriteFileAtomic(target, bytes, &error);
  if (!ok) {
    reporter.logError(2771, notSaved + ": " + error);
    return {};
  }
  reporter.status(5, target + " " + QString::fromUtf8(exporter::text::RSSAVED));
  reporter.log(target + " " + QString::fromUtf8(exporter::text::RSSAVED));
  return target;
}

} // namespace skalorin::mavlink
