#include "export/gpx_document.h"

#include "export/xml_text.h"

namespace skalorin::exporter {

namespace {
char16_t unit(QChar c) {
  return c.unicode();
}
char16_t unit(char c) {
  return char16_t(static_cast<unsigned char>(c));
}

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

void GPXHeader(QXmlStreamWriter &xml, QStringView creator, QStringView name, QStringView desc) {
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument(QStringLiteral("1.0"));
  xml.writeStartElement(QStringLiteral("gpx"));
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

void GPXStartTrack(QXmlStreamWriter &xml, QStringView name) {
  xml.writeStartElement(QStringLiteral("trk"));
  WriteXmlText(xml, QStringLiteral("name"), name);
  xml.writeStartElement(QStringLiteral("trkseg"));
}

void GPXEndTrack(QXmlStreamWriter &xml) {
  xml.writeEndElement();
  xml.writeEndElement();
}

void GPXFooter(QXmlStreamWriter &xml) {
  xml.writeEndDocument();
}

} // namespace skalorin::exporter
