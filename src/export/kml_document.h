#pragma once

// The building blocks of every KML we write (the flight converter and the MAVLink track writer):
// the document head with its styles, point placemarks, the time-stamped track placemark, the line
// placemark. All of them write into a QXmlStreamWriter, so text is escaped once and the file is
// UTF-8; element order follows the KML 2.2 schema, so the documents validate against
// third_party/schemas/kml/kml22gx.xsd.
//
// A document is written like this:
//   QByteArray bytes;
//   QXmlStreamWriter xml(&bytes);
//   KMLHeader(xml, logPath, startTimeUtc, settings);   // declaration, <kml>, <Document>, styles
//   KMLPointPlacemark(xml, {}, startWhen, u"#starting", startCoordinates);
//   KMLTrackPlacemark(xml, track);
//   ...
//   KMLFooter(xml);                                    // closes <Document> and <kml>

#include "export/export_settings.h"
#include "export/text_run.h"
#include "model/colors.h"
#include "model/datetime.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QXmlStreamWriter>
#include <array>
#include <vector>

namespace skalorin::exporter {

inline constexpr char kKmlNamespace[] = "http://www.opengis.net/kml/2.2";
inline constexpr char kGxNamespace[] = "http://www.google.com/kml/ext/2.2";

// rgAltitudeType items: the KML altitude modes.
inline constexpr std::array<const char *, 3> kAltitudeModes = {"absolute", "relativeToGround",
                                                               "clampToGround"};
// The altitude mode text of an rgAltitudeType index (relativeToGround for one out of range).
QString AltitudeModeName(int altitudeType);

// ColorToKMLColor: eight upper-case hex digits in KML's order alpha, blue, green, red; alpha is the
// opacity 0..255 (tbrSaturation). Yellow at 255 gives "FF00FFFF".
QString ColorToKMLColor(model::Rgb color, int alpha);

// Style references of the point placemarks.
inline constexpr char16_t kStyleStart[] = u"#starting";
inline constexpr char16_t kStyleLanding[] = u"#landing";
inline constexpr char16_t kStyleInfo[] = u"#info";
inline constexpr char16_t kStyleAlert[] = u"#alert";
inline constexpr char16_t kStylePhoto[] = u"#photo";
inline constexpr char16_t kStyleWaypoint[] = u"#waypoint";
inline constexpr char16_t kStyleFlightpath[] = u"#Flightpath";
inline constexpr char16_t kStyleGroundStation[] = u"#GrndStn";

// KMLHeader: starts the document: the XML declaration (UTF-8), <kml> with the KML 2.2 namespace and
// the gx prefix, <Document> with the name "Skalorin" and the description "yyyy-mm-dd hh:nnh - " +
// the log's file name (the date as given, normally the flight's start in UTC), and the styles
// "Flightpath" (track colour, opacity and line width of the settings), "GrndStn", "starting",
// "landing", "alert", "waypoint" (only with settings.markers), "info" and "photo".
void KMLHeader(QXmlStreamWriter &xml, const QString &logPath, model::DateTime date,
               const ExportSettings &settings);
// The formatting KMLHeader gives the writer, for a writer that makes a part of a document apart from it.
void KMLFormatting(QXmlStreamWriter &xml);
// Closes <Document>, <kml> and the XML document.
void KMLFooter(QXmlStreamWriter &xml);

// A point placemark: <name> (only when not empty), <TimeStamp><when>, <styleUrl>, <Point>
// <coordinates>. `coordinates` is "lon,lat,alt" (blanks in it become commas).
void KMLPointPlacemark(QXmlStreamWriter &xml, QStringView name, QStringView when, QStringView styleUrl,
                       QStringView coordinates);

// The same placemark as bytes, as KMLPointPlacemark writes it with `like`'s formatting at `depth`
// open elements; false when a text is empty or not plain (IsPlainXmlText), whatever it appended.
bool AppendPointPlacemark(QByteArray &out, const QXmlStreamWriter &like, int depth, QStringView name,
                          QStringView when, QStringView styleUrl, QStringView coordinates);

// A time-stamped track: one `when` per `coord` ("lon lat alt"), in record order. The whens are
// texts, or UTC times (whenUtcs, when `whens` is empty) that are written as UtcStamp, or UtcStampMs
// with `whensWithMs`, while the track is written.
struct KmlTrack {
  QString name;
  QString description;
  QString styleUrl = QString::fromUtf16(kStyleFlightpath);
  QString altitudeMode = QStringLiteral("relativeToGround");
  bool extrude = false;
  TextRun whens;
  std::vector<model::DateTime> whenUtcs;
  bool whensWithMs = false;
  TextRun coords;
};
// The track placemark: <name>, <description>, <styleUrl>, <gx:Track> with <extrude>1 (only when
// set; viewers honour it though KML 2.2 itself has no extrude in a track), <altitudeMode>, the
// <when> and then the <gx:coord> elements (WriteSiblings: a long track is written on several
// threads). It stands inside <kml><Document> as KMLHeader leaves them. No gx:altitudeOffset: viewers apply it
// to line strings, not to tracks, so an absolute track carries the ground height in its coordinates instead.
void KMLTrackPlacemark(QXmlStreamWriter &xml, const KmlTrack &track);

// A run of a long track's points kept together: their UTC times and their coordinate texts ("lon lat
// alt", UTF-8).
struct KmlTrackPiece {
  std::vector<model::DateTime> whenUtcs;
  ByteRun coords;
};
// The same placemark written a run of points at a time, in the same bytes: its start up to the
// <altitudeMode>; the <when> elements of the points of `pieces`, run after run; their <gx:coord>
// elements, held back on a device of their own (as they stand after every <when>) until they are
// copied to xml's device after the last run; its end. Each piece's times, and texts, are given back
// as soon as they are written.
void KMLStartTrackPlacemark(QXmlStreamWriter &xml, const KmlTrack &track);
void KMLTrackWhens(QXmlStreamWriter &xml, std::vector<KmlTrackPiece> &pieces, bool withMs);
void KMLTrackCoords(const QXmlStreamWriter &like, QIODevice &device, std::vector<KmlTrackPiece> &pieces);
void KMLEndTrackPlacemark(QXmlStreamWriter &xml);

// A line placemark (the pilot's path): <name>, <description>, <styleUrl>, <LineString> with
// <altitudeMode> and <coordinates>, one "lon,lat,alt" tuple per line. `tuples` (UTF-8) holds them each
// after a line break ("\n8.1,49.2,0.0\n8.2,49.3,0.0").
void KMLLinePlacemark(QXmlStreamWriter &xml, QStringView name, QStringView description, QStringView styleUrl,
                      QStringView altitudeMode, QByteArrayView tuples);
void KMLLinePlacemark(QXmlStreamWriter &xml, QStringView name, QStringView description, QStringView styleUrl,
                      QStringView altitudeMode, QStringView tuples);
// The same placemark with plain tuples written to xml's device between its start (up to the open
// <coordinates>) and its end.
void KMLStartLinePlacemark(QXmlStreamWriter &xml, QStringView name, QStringView description,
                           QStringView styleUrl, QStringView altitudeMode);
void KMLEndLinePlacemark(QXmlStreamWriter &xml);

} // namespace skalorin::exporter
