#pragma once

// The building blocks of every GPX 1.1 we write (the flight converter and the MAVLink track
// writer), in the order the GPX schema wants them: metadata, way-points, tracks. They write into a
// QXmlStreamWriter (UTF-8, text escaped once); the documents validate against
// third_party/schemas/gpx/gpx11.xsd.
//
//   QByteArray bytes;
//   QXmlStreamWriter xml(&bytes);
//   GPXHeader(xml, settings.programName, settings.trackName, description);
//   GPXPoint(xml, u"wpt", start, u"Start");
//   GPXPoint(xml, u"wpt", stop, u"Stop");          // every wpt before the first trk
//   GPXStartTrack(xml, trackName);
//   for (...) GPXPoint(xml, u"trkpt", point);
//   GPXEndTrack(xml);
//   GPXFooter(xml);

#include "model/datetime.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QXmlStreamWriter>
#include <functional>

namespace skalorin::exporter {

inline constexpr char kGpxNamespace[] = "http://www.topografix.com/GPX/1/1";

// One point: latitude and longitude as decimal texts (-90..90, -180..180), the elevation in metres
// as a decimal text (no <ele> when empty) and the UTC time as "yyyy-mm-ddThh:nn:ssZ" (no <time>
// when empty).
struct GpxPoint {
  QString lat, lon, ele, time;
};

// Whether a text is an xsd:decimal as <ele> and the coordinates need it ("12", "-0.5", "+3.").
bool IsXsdDecimal(QStringView text);
// The same for bytes: only ASCII characters make a decimal.
bool IsXsdDecimal(QByteArrayView text);
// Whether the schema takes a position written as these texts from these values (not a number: read
// the texts): latitude -90..90, longitude -180 up to but not including 180 (see CoordinateWithin).
bool IsGpxPosition(QByteArrayView latText, double latitude, QByteArrayView lonText, double longitude);
// The point is one the schema takes: latitude and longitude decimals within their ranges, the
// elevation empty or a decimal.
bool IsValidGpxPoint(const GpxPoint &point);

// The XML declaration, <gpx> with the GPX 1.1 namespace, version "1.1" and the creator, and
// <metadata> with <name> and <desc>.
void GPXHeader(QXmlStreamWriter &xml, QStringView creator, QStringView name, QStringView desc);
// A <wpt> or <trkpt> element: <ele>, <time>, then <name> when not empty. The texts are written as
// given; a caller that wants a valid file passes only points that IsValidGpxPoint accepts.
void GPXPoint(QXmlStreamWriter &xml, QStringView element, const GpxPoint &point, QStringView name = {});
// A point of a long track, its texts as bytes (ASCII decimals) and its UTC time (no <time> when not
// `timed`).
struct GpxTrackPoint {
  QByteArrayView lat, lon, ele;
  model::DateTime utc = 0;
  bool timed = false;
};
using GpxTrackPointAt = std::function<GpxTrackPoint(qsizetype i)>;
// The <trkpt> elements of points 0..count-1 in that order, inside the <trkseg> GPXStartTrack
// opened, with the bytes GPXPoint(xml, u"trkpt", ...) writes for each; a long run is written on the
// worker threads.
// `written`, when given, is told how many points have gone to the device so far, as they go.
void GPXTrackPoints(QXmlStreamWriter &xml, qsizetype count, const GpxTrackPointAt &point,
                    const std::function<void(qsizetype written)> &written = {});

// <trk> with its <name> and the start of its one <trkseg>; GPXEndTrack closes both.
void GPXStartTrack(QXmlStreamWriter &xml, QStringView name);
void GPXEndTrack(QXmlStreamWriter &xml);
// Closes <gpx> and the XML document.
void GPXFooter(QXmlStreamWriter &xml);

} // namespace skalorin::exporter
