/*
 * Writes the parts of a KML document through a QXmlStreamWriter: the header with its shared
 * styles, point placemarks, timed tracks and line paths. KMLHeader opens the kml and Document
 * elements and leaves them open, the placemark functions add to them, and KMLFooter closes
 * whatever is still open. Long runs of elements go through WriteSiblings, which gets one callback
 * that uses the writer and one that appends ready bytes. A track kept in pieces is written by
 * KMLTrackWhens and then KMLTrackCoords, between the start and the end of its placemark, and both
 * release the data of a piece once it is written.
 */
#include "export/kml_document.h"

#include "export/export_strings.h"
#include "export/track_log.h"
#include "export/xml_element_run.h"
#include "export/xml_text.h"
#include "model/format.h"
#include "model/log_blocks.h"

#include <QFileInfo>

#include <QIODevice>
#include <algorithm>
#include <utility>

namespace skalorin::exporter {

namespace {
// The map service's public icon servers.
constexpr char kEarthIcons[] = "https://earth.google.com";
constexpr char kMapIcons[] = "https://maps.google.com";

void IconStyle(QXmlStreamWriter &xml, const QString &href) {
  xml.writeStartElement(QStringLiteral("IconStyle"));
  xml.writeStartElement(QStringLiteral("Icon"));
  xml.writeTextElement(QStringLiteral("href"), href);
  xml.writeEndElement();
  xml.writeEndElement();
}

void LineStyle(QXmlStreamWriter &xml, const QString &color, int width) {
  xml.writeStartElement(QStringLiteral("LineStyle"));
  xml.writeTextElement(QStringLiteral("color"), color);
  xml.writeTextElement(QStringLiteral("width"), QString::number(width));
  xml.writeEndElement();
}

// Leaves the Style element open so that the caller can fill it; each call needs its own
// writeEndElement. The id is what a placemark's styleUrl refers to.
void StartStyle(QXmlStreamWriter &xml, const char *id) {
  xml.writeStartElement(QStringLiteral("Style"));
  xml.writeAttribute(QStringLiteral("id"), QString::fromLatin1(id));
}

// A style with only an icon from the map icon server.
void IconOnlyStyle(QXmlStreamWriter &xml, const char *id, const char *iconPath) {
  StartStyle(xml, id);
  IconStyle(xml, QLatin1String(kMapIcons) + QLatin1String(iconPath));
  xml.writeEndElement();
}

// Defines the styles as children of Document, so it has to run while Document is the open element.
// The "waypoint" style exists only with `settings.markers`, so a placemark that refers to it
// depends on the same setting.
void Styles(QXmlStreamWriter &xml, const ExportSettings &settings) {
  // The schema's order inside a Style: IconStyle, LabelStyle, LineStyle, PolyStyle.
  StartStyle(xml, "Flightpath");
  IconStyle(xml,
            QLatin1String(kEarthIcons) + QStringLiteral("/images/kml-icons/track-directional/track-0.png"));
  LineStyle(xml, ColorToKMLColor(settings.trackColor, settings.saturation), settings.lineWidth);
  xml.writeStartElement(QStringLiteral("PolyStyle"));
  // KML colours are alpha, blue, green, red: this is green at about half opacity.
  xml.writeTextElement(QStringLiteral("color"), QStringLiteral("7f00ff00"));
  xml.writeEndElement();
  xml.writeEndElement();

  StartStyle(xml, "GrndStn");
  LineStyle(xml, QStringLiteral("FF000000"), 2);
  xml.writeEndElement();

  IconOnlyStyle(xml, "starting", "/mapfiles/dir_0.png");
  IconOnlyStyle(xml, "landing", "/mapfiles/dir_walk_60.png");
  IconOnlyStyle(xml, "alert", "/mapfiles/ridefinder-images/mm_20_red.png");
  if (settings.markers)
    IconOnlyStyle(xml, "waypoint", "/mapfiles/ridefinder-images/mm_20_shadow.png");
  IconOnlyStyle(xml, "info", "/mapfiles/ridefinder-images/mm_20_yellow.png");
  IconOnlyStyle(xml, "photo", "/mapfiles/kml/pal4/icon38.png");
}
} // namespace

// An index outside the table falls back to entry 1 instead of failing, so -1 gives the same name
// as 1. The negative test has to come before the cast to std::size_t, which would turn -1 into a
// huge index.
QString AltitudeModeName(int altitudeType) {
  if (altitudeType < 0 || altitudeType >= int(kAltitudeModes.size()))
    altitudeType = 1;
  return QString::fromLatin1(kAltitudeModes[std::size_t(altitudeType)]);
}

// KML wants the alpha first and then blue, green and red, the reverse of the usual RGB order. Red
// 255, green 128, blue 0 with alpha 200 packs to 0x0080FF and gives the digits C8 followed by
// 0080FF. An alpha outside 0 to 255 is clamped, so 300 counts as fully opaque and still fills just
// two digits.
QString ColorToKMLColor(model::Rgb color, int alpha) {
  const std::uint32_t bgr = std::uint32_t(color.b) << 16 | std::uint32_t(color.g) << 8 | color.r;
  return model::HexDigits(std::uint32_t(std::clamp(alpha, 0, 255)), 2) + model::HexDigits(bgr, 6);
}

void KMLFormatting(QXmlStreamWriter &xml) {
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
}

// Returns with kml and Document open, two levels deep. The fixed depth of 4 used further down
// counts on this: a Placemark and its gx:Track or LineString add the other two levels.
void KMLHeader(QXmlStreamWriter &xml, const QString &logPath, model::DateTime date,
               const ExportSettings &settings) {
  KMLFormatting(xml);
  xml.writeStartDocument(QStringLiteral("1.0"));
  xml.writeStartElement(QStringLiteral("kml"));
  xml.writeDefaultNamespace(QLatin1String(kKmlNamespace));
  // Binds the gx prefix at the root. The gx:Track start tag looks its prefix up here, and the
  // gx:coord elements carry the prefix as plain text, so they would be unbound without this
  // declaration.
  xml.writeNamespace(QLatin1String(kGxNamespace), QStringLiteral("gx"));
  xml.writeStartElement(QStringLiteral("Document"));
  xml.writeTextElement(QStringLiteral("name"), QString::fromUtf8(text::CAPFORM1));
  WriteXmlText(xml, QStringLiteral("description"),
               model::FormatDateTime(u"yyyy-mm-dd hh:nn", date) + QStringLiteral("h - ") +
                   QFileInfo(logPath).fileName());
  Styles(xml, settings);
}

// writeEndDocument closes every element that is still open, here Document and kml, so there are no
// end calls to match the header's.
void KMLFooter(QXmlStreamWriter &xml) {
  xml.writeEndDocument();
}

// Takes the coordinates in the space-separated form that gx:coord uses and turns them into the
// comma form of a Point: "8.5 47.1 120" becomes "8.5,47.1,120". Every space becomes a comma, so
// the text must have single spaces and none at its ends. An empty name leaves the name element
// out.
void KMLPointPlacemark(QXmlStreamWriter &xml, QStringView name, QStringView when, QStringView styleUrl,
                       QStringView coordinates) {
  xml.writeStartElement(QStringLiteral("Placemark"));
  if (!name.isEmpty())
    WriteXmlText(xml, QStringLiteral("name"), name);
  xml.writeStartElement(QStringLiteral("TimeStamp"));
  WriteXmlText(xml, QStringLiteral("when"), when);
  xml.writeEndElement();
  WriteXmlText(xml, QStringLiteral("styleUrl"), styleUrl);
  xml.writeStartElement(QStringLiteral("Point"));
  QString tuple = coordinates.toString();
  tuple.replace(QLatin1Char(' '), QLatin1Char(','));
  WriteXmlText(xml, QStringLiteral("coordinates"), tuple);
  xml.writeEndElement();
  xml.writeEndElement();
}

// The byte form of KMLPointPlacemark, with the same elements in the same order. All checks come
// before the first append, so a false result leaves `out` as it was and the caller can still write
// the placemark another way. An empty name is allowed, while an empty time, style or position is
// refused.
bool AppendPointPlacemark(QByteArray &out, const QXmlStreamWriter &like, int depth, QStringView name,
                          QStringView when, QStringView styleUrl, QStringView coordinates) {
  if (when.isEmpty() || styleUrl.isEmpty() || coordinates.isEmpty())
    return false;
  QString tuple = coordinates.toString();
  tuple.replace(QLatin1Char(' '), QLatin1Char(','));
  const QByteArray texts[] = {name.toLatin1(), when.toLatin1(), styleUrl.toLatin1(), tuple.toLatin1()};
  // The bytes below are appended without escaping, so each text has to pass this test before its
  // Latin-1 copy may be used.
  for (const QStringView text : {name, when, styleUrl, QStringView(tuple)})
    if (!IsPlainXmlText(text))
      return false;
  const QByteArray outer = XmlIndent(like, depth), inner = XmlIndent(like, depth + 1),
                   innermost = XmlIndent(like, depth + 2);
  AppendBytes(out, {outer, "<Placemark>"});
  if (!name.isEmpty())
    AppendBytes(out, {inner, "<name>", texts[0], "</name>"});
  AppendBytes(out, {inner, "<TimeStamp>", innermost, "<when>", texts[1], "</when>", inner, "</TimeStamp>"});
  AppendBytes(out, {inner, "<styleUrl>", texts[2], "</styleUrl>"});
  AppendBytes(out, {inner, "<Point>", innermost, "<coordinates>", texts[3], "</coordinates>", inner,
                    "</Point>", outer, "</Placemark>"});
  return true;
}

// Leaves Placemark and gx:Track open for the times and coordinates; KMLEndTrackPlacemark must
// follow to close both.
void KMLStartTrackPlacemark(QXmlStreamWriter &xml, const KmlTrack &track) {
  xml.writeStartElement(QStringLiteral("Placemark"));
  WriteXmlText(xml, QStringLiteral("name"), track.name);
  WriteXmlText(xml, QStringLiteral("description"), track.description);
  WriteXmlText(xml, QStringLiteral("styleUrl"), track.styleUrl);
  xml.writeStartElement(QLatin1String(kGxNamespace), QStringLiteral("Track"));
  if (track.extrude)
    xml.writeTextElement(QStringLiteral("extrude"), QStringLiteral("1"));
  xml.writeTextElement(QStringLiteral("altitudeMode"), track.altitudeMode);
}

void KMLEndTrackPlacemark(QXmlStreamWriter &xml) {
  xml.writeEndElement();
  xml.writeEndElement();
}

namespace {
// The <when> of a UTC time as bytes after `indent`; false for a year UtcStamp writes otherwise.
bool AppendWhen(QByteArray &out, QByteArrayView indent, model::DateTime utc, bool withMs) {
  char stamp[24];
  const qsizetype n = WriteUtcStamp(stamp, utc, withMs);
  // A negative length means that no stamp was made; the test comes first so that it never becomes
  // the size of a view.
  return n >= 0 && AppendTextElement(out, indent, "when", QByteArrayView(stamp, n));
}

// Where each piece's points begin among all of them, and the piece of a point.
struct PieceIndex {
  // `starts` gets one entry more than there are pieces, the last being the total: pieces of 3, 0
  // and 2 points give 0, 3, 3, 5. The sizes are copied here, so the index stays right while the
  // pieces are emptied during writing.
  explicit PieceIndex(const std::vector<KmlTrackPiece> &pieces) {
    for (const KmlTrackPiece &piece : pieces)
      starts.push_back(starts.back() + piece.coords.size());
  }
  qsizetype points() const { return starts.back(); }
  // Finds the last start that is not beyond the point, which also passes over empty pieces: with
  // starts 0, 3, 3, 5, point 3 is point 0 of piece 2. The point must be below points(), otherwise
  // the result names a piece that does not exist.
  std::pair<std::size_t, qsizetype> at(qsizetype point) const {
    const std::size_t p =
        std::size_t(std::upper_bound(starts.begin(), starts.end(), point) - starts.begin() - 1);
    return {p, point - starts[p]};
  }
  std::vector<qsizetype> starts{0};
};
} // namespace

// The number of times is taken from the coordinates, so each piece needs a time for every
// coordinate. It must run before KMLTrackCoords, which empties the coordinates and would leave
// nothing to count.
void KMLTrackWhens(QXmlStreamWriter &xml, std::vector<KmlTrackPiece> &pieces, bool withMs) {
  // Inside kml, Document, Placemark and gx:Track.
  const QString when = QStringLiteral("when");
  const QByteArray indent = XmlIndent(xml, 4);
  const PieceIndex index(pieces);
  std::size_t freed = 0;
  WriteSiblings(
      xml, 4, index.points(),
      [&](QXmlStreamWriter &w, qsizetype i) {
        const auto [p, k] = index.at(i);
        const model::DateTime utc = pieces[p].whenUtcs[std::size_t(k)];
        WriteTextElement(w, when, withMs ? UtcStampMs(utc) : UtcStamp(utc));
      },
      [&](QByteArray &out, qsizetype i) {
        const auto [p, k] = index.at(i);
        return AppendWhen(out, indent, pieces[p].whenUtcs[std::size_t(k)], withMs);
      },
      [&](qsizetype written) {
        // A piece whose times are all written gives them back.
        for (; freed < pieces.size() && index.starts[freed + 1] <= written; ++freed)
          std::vector<model::DateTime>().swap(pieces[freed].whenUtcs);
      });
}

// Writes straight to `device`; `like` only supplies the formatting to copy.
void KMLTrackCoords(const QXmlStreamWriter &like, QIODevice &device, std::vector<KmlTrackPiece> &pieces) {
  const QString coord = QStringLiteral("gx:coord");
  const QByteArray indent = XmlIndent(like, 4);
  const PieceIndex index(pieces);
  std::size_t freed = 0;
  WriteSiblings(
      like, device, 4, index.points(),
      [&](QXmlStreamWriter &w, qsizetype i) {
        const auto [p, k] = index.at(i);
        WriteTextElement(w, coord, QString::fromUtf8(pieces[p].coords[k]));
      },
      [&](QByteArray &out, qsizetype i) {
        const auto [p, k] = index.at(i);
        return AppendTextElement(out, indent, "gx:coord", pieces[p].coords[k]);
      },
      [&](qsizetype written) {
        // `freed` carries over between calls, so each piece is released once. With starts 0, 3, 3,
        // 5, three written points release pieces 0 and 1, and piece 2 waits for the fifth.
        for (; freed < pieces.size() && index.starts[freed + 1] <= written; ++freed)
          pieces[freed].coords = ByteRun();
      });
}

void KMLTrackPlacemark(QXmlStreamWriter &xml, const KmlTrack &track) {
  KMLStartTrackPlacemark(xml, track);
  // One run of every <when>, then every <gx:coord>, inside kml, Document, Placemark and gx:Track.
  // The gx prefix is the root's.
  const QString when = QStringLiteral("when"), coord = QStringLiteral("gx:coord");
  // Ready time texts take precedence; `whenUtcs` is read only when there are none.
  const bool texts = !track.whens.isEmpty();
  const qsizetype whens = texts ? track.whens.size() : qsizetype(track.whenUtcs.size());
  const auto utcAt = [&](qsizetype i) { return track.whenUtcs[std::size_t(i)]; };
  const QByteArray indent = XmlIndent(xml, 4);
  // One index runs over both lists, times first: with 3 times, index 4 is coordinate 1. The nth
  // time belongs to the nth coordinate, so the caller has to supply both in the same order.
  WriteSiblings(
      xml, 4, whens + track.coords.size(),
      [&](QXmlStreamWriter &w, qsizetype i) {
        if (i >= whens)
          WriteTextElement(w, coord, track.coords[i - whens]);
        else if (texts)
          WriteTextElement(w, when, track.whens[i]);
        else
          WriteTextElement(w, when, track.whensWithMs ? UtcStampMs(utcAt(i)) : UtcStamp(utcAt(i)));
      },
      [&](QByteArray &out, qsizetype i) {
        if (i >= whens)
          return AppendTextElement(out, indent, "gx:coord", track.coords[i - whens]);
        if (texts)
          return AppendTextElement(out, indent, "when", track.whens[i]);
        return AppendWhen(out, indent, utcAt(i), track.whensWithMs);
      });
  KMLEndTrackPlacemark(xml);
}

namespace {
// The line placemark up to its <LineString>'s <altitudeMode>.
void StartLineString(QXmlStreamWriter &xml, QStringView name, QStringView description, QStringView styleUrl,
                     QStringView altitudeMode) {
  xml.writeStartElement(QStringLiteral("Placemark"));
  WriteXmlText(xml, QStringLiteral("name"), name);
  WriteXmlText(xml, QStringLiteral("description"), description);
  WriteXmlText(xml, QStringLiteral("styleUrl"), styleUrl);
  xml.writeStartElement(QStringLiteral("LineString"));
  WriteXmlText(xml, QStringLiteral("altitudeMode"), altitudeMode);
}
} // namespace

// A writer that works on a QString has no device, so it takes the slower route through the writer,
// as do tuples that need cleaning or escaping.
void KMLLinePlacemark(QXmlStreamWriter &xml, QStringView name, QStringView description, QStringView styleUrl,
                      QStringView altitudeMode, QByteArrayView tuples) {
  // A long path goes to the device as it stands, after the closed <altitudeMode>, when it is plain.
  if (QIODevice *device = xml.device(); device && IsPlainXmlText(tuples, true)) {
    KMLStartLinePlacemark(xml, name, description, styleUrl, altitudeMode);
    device->write(tuples.data(), tuples.size());
    KMLEndLinePlacemark(xml);
    return;
  }
  StartLineString(xml, name, description, styleUrl, altitudeMode);
  // The added line break matches the one KMLEndLinePlacemark puts before its closing tag.
  xml.writeTextElement(QStringLiteral("coordinates"),
                       XmlCleanText(QString::fromUtf8(tuples) + QLatin1Char('\n')));
  xml.writeEndElement();
  xml.writeEndElement();
}

// The caller writes the tuples to the writer's device itself and then calls KMLEndLinePlacemark.
// The writer must have a device, and the bytes must be plain XML text because nothing escapes
// them.
void KMLStartLinePlacemark(QXmlStreamWriter &xml, QStringView name, QStringView description,
                           QStringView styleUrl, QStringView altitudeMode) {
  StartLineString(xml, name, description, styleUrl, altitudeMode);
  xml.device()->write(XmlIndent(xml, 4) + "<coordinates>");
}

// The writer never saw the coordinates element, so its closing tag is written by hand; the two end
// calls close LineString and Placemark.
void KMLEndLinePlacemark(QXmlStreamWriter &xml) {
  xml.device()->write("\n</coordinates>");
  xml.writeEndElement();
  xml.writeEndElement();
}

void KMLLinePlacemark(QXmlStreamWriter &xml, QStringView name, QStringView description, QStringView styleUrl,
                      QStringView altitudeMode, QStringView tuples) {
  // The temporary UTF-8 copy lives until the call returns, long enough for the view on it.
  KMLLinePlacemark(xml, name, description, styleUrl, altitudeMode, QByteArrayView(tuples.toUtf8()));
}

} // namespace skalorin::exporter
