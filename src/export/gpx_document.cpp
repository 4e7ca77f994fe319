/*
 * Writes a GPX document piece by piece into the caller's QXmlStreamWriter and checks whether
 * coordinate texts suit the schema. The writer's stack of open elements is the only state the
 * pieces share: GPXHeader leaves gpx open, GPXStartTrack adds trk and trkseg, and GPXEndTrack and
 * GPXFooter close them again, so the calls must come in that order. Long tracks are also put
 * together as raw bytes, which have to match what GPXPoint writes.
 */
#include "export/gpx_document.h"

#include "export/track_log.h"
#include "export/xml_element_run.h"
#include "export/xml_text.h"

namespace skalorin::exporter {

namespace {
char16_t unit(QChar c) {
  return c.unicode();
}
// Going through unsigned char keeps a byte above 127 from being sign-extended where char is
// signed: 0xC3 becomes 0x00C3, not 0xFFC3.
char16_t unit(char c) {
  return char16_t(static_cast<unsigned char>(c));
}

// Takes one optional sign, then digits with at most one point anywhere among them. At least one
// digit is required, so ".5" and "+3." pass, while "", "-.", "1.2.3" and "1e5" fail.
template <typename Text> bool isXsdDecimal(Text text) {
  qsizetype i = 0;
  if (i < text.size() && (unit(text[i]) == '+' || unit(text[i]) == '-'))
    ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char16_t c = unit(text[i]);
    if (c >= '0' && c <= '9')
      digits = true;
    else if (c == '.' && !point)
      point = true;
    else
      return false;
  }
  return digits;
}
} // namespace

bool IsXsdDecimal(QStringView text) {
  return isXsdDecimal(text);
}

bool IsXsdDecimal(QByteArrayView text) {
  return isXsdDecimal(text);
}

bool IsValidGpxPoint(const GpxPoint &point) {
  if (!IsXsdDecimal(point.lat) || !IsXsdDecimal(point.lon) ||
      (!point.ele.isEmpty() && !IsXsdDecimal(point.ele)))
    return false;
  const double lat = point.lat.toDouble(), lon = point.lon.toDouble();
  return lat >= -90 && lat <= 90 && lon >= -180 && lon < 180;
}

bool IsGpxPosition(QByteArrayView latText, double latitude, QByteArrayView lonText, double longitude) {
  return CoordinateWithin(latText, latitude, -90, 90, true) &&
         CoordinateWithin(lonText, longitude, -180, 180, false);
}

void GPXHeader(QXmlStreamWriter &xml, QStringView creator, QStringView name, QStringView desc) {
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument(QStringLiteral("1.0"));
  xml.writeStartElement(QStringLiteral("gpx"));
  // Namespace and attributes must be written while the gpx start tag is still open, that is before
  // metadata begins.
  xml.writeDefaultNamespace(QLatin1String(kGpxNamespace));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
  xml.writeAttribute(QStringLiteral("creator"), XmlCleanText(creator));
  xml.writeStartElement(QStringLiteral("metadata"));
  WriteXmlText(xml, QStringLiteral("name"), name);
  WriteXmlText(xml, QStringLiteral("desc"), desc);
  xml.writeEndElement();
}

void GPXPoint(QXmlStreamWriter &xml, QStringView element, const GpxPoint &point, QStringView name) {
  xml.writeStartElement(element.toString());
  xml.writeAttribute(QStringLiteral("lat"), XmlCleanText(point.lat));
  xml.writeAttribute(QStringLiteral("lon"), XmlCleanText(point.lon));
  if (!point.ele.isEmpty())
    WriteXmlText(xml, QStringLiteral("ele"), point.ele);
  if (!point.time.isEmpty())
    WriteXmlText(xml, QStringLiteral("time"), point.time);
  if (!name.isEmpty())
    WriteXmlText(xml, QStringLiteral("name"), name);
  xml.writeEndElement();
}

namespace {

GpxPoint textsOf(const GpxTrackPoint &p) {
  return {QString::fromLatin1(p.lat), QString::fromLatin1(p.lon), QString::fromLatin1(p.ele),
          p.timed ? UtcStamp(p.utc) : QString()};
}

// The <trkpt> of a point as bytes, as GPXPoint writes it at `depth` (the indentation of the point
// and of its children given); false when a text is not plain.
bool appendTrackPoint(QByteArray &out, const QByteArray &indent, const QByteArray &inner,
                      const GpxTrackPoint &p) {
  // Whatever can fail is tested before the first append, so a false return leaves `out` as it was.
  if (!IsPlainXmlText(p.lat) || !IsPlainXmlText(p.lon) || !IsPlainXmlText(p.ele))
    return false;
  if (p.ele.isEmpty() && !p.timed) {
    AppendBytes(out, {indent, "<trkpt lat=\"", p.lat, "\" lon=\"", p.lon, "\"/>"});
    return true;
  }
  char stamp[24];
  const qsizetype n = p.timed ? WriteUtcStamp(stamp, p.utc, false) : 0;
  if (n < 0)
    return false;
  AppendBytes(out, {indent, "<trkpt lat=\"", p.lat, "\" lon=\"", p.lon, "\">"});
  if (!p.ele.isEmpty())
    AppendBytes(out, {inner, "<ele>", p.ele, "</ele>"});
  if (p.timed)
    AppendBytes(out, {inner, "<time>", QByteArrayView(stamp, n), "</time>"});
  AppendBytes(out, {indent, "</trkpt>"});
  return true;
}

} // namespace

void GPXTrackPoints(QXmlStreamWriter &xml, qsizetype count, const GpxTrackPointAt &point,
                    const std::function<void(qsizetype written)> &written) {
  // Leaves before point(0) is asked for, which an empty track could not answer.
  if (count <= 0)
    return;
  // The first one closes the <trkseg> start tag, so that the rest follow a closed sibling.
  GPXPoint(xml, u"trkpt", textsOf(point(0)));
  // Must equal the number of elements open at this point, or the indentation of the byte path is
  // wrong.
  constexpr int kDepth = 3; // gpx, trk, trkseg
  const QByteArray indent = XmlIndent(xml, kDepth), inner = XmlIndent(xml, kDepth + 1);
  // Point 0 is already out, so sibling i is point i + 1 in both lambdas: with count 5 there are
  // four siblings, and i = 3 reads point 4.
  WriteSiblings(
      xml, kDepth, count - 1,
      [&](QXmlStreamWriter &w, qsizetype i) { GPXPoint(w, u"trkpt", textsOf(point(i + 1))); },
      [&](QByteArray &out, qsizetype i) { return appendTrackPoint(out, indent, inner, point(i + 1)); },
      [&](qsizetype n) {
        // n counts siblings only; the added 1 is the first point.
        if (written)
          written(n + 1);
      });
}

void GPXStartTrack(QXmlStreamWriter &xml, QStringView name) {
  xml.writeStartElement(QStringLiteral("trk"));
  WriteXmlText(xml, QStringLiteral("name"), name);
  xml.writeStartElement(QStringLiteral("trkseg"));
}

// Each call closes the innermost open element, so trkseg goes first and trk second; anything left
// open inside the segment would be closed in their place.
void GPXEndTrack(QXmlStreamWriter &xml) {
  xml.writeEndElement();
  xml.writeEndElement();
}

void GPXFooter(QXmlStreamWriter &xml) {
  xml.writeEndDocument();
}

} // namespace skalorin::exporter
