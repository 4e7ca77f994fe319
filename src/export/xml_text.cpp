#include "export/xml_text.h"

namespace skalorin::exporter {

namespace {
bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Appends the characters of `text` that XML allows, each through `put`.
template <typename Put> void ForEachXmlChar(QStringView text, Put put) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      put(text.mid(i, 2));
      ++i;
    } else if (!c.isSurrogate() && IsXmlChar(c.unicode())) {
      put(text.mid(i, 1));
    }
  }
}

// Whether the text needs any work at all (the usual case is plain ASCII that does not).
bool IsClean(QStringView text) {
  for (const QChar c : text)
    if (c.isSurrogate() || !IsXmlChar(c.unicode()))
      return false;
  return true;
}
} // namespace

QString XmlCleanText(QStringView text) {
  if (IsClean(text))
    return text.toString();
  QString out;
  out.reserve(text.size());
  ForEachXmlChar(text, [&](QStringView c) { out += c; });
  return out;
}

QString XmlCleanText(const QString &text) {
  return IsClean(text) ? text : XmlCleanText(QStringView(text));
}

QString XMLEscape(QStringView text) {
  QString out;
  out.reserve(text.size() + 16);
  ForEachXmlChar(text, [&](QStringView c) {
    switch (c[0].unicode()) {
    case '&':
      out += u"&amp;";
      break;
    case '<':
      out += u"&lt;";
      break;
    case '>':
      out += u"&gt;";
      break;
    case '"':
      out += u"&quot;";
      break;
    case '\'':
      out += u"&apos;";
      break;
    default:
      out += c;
    }
  });
  return out;
}

void WriteXmlText(QXmlStreamWriter &xml, const QString &name, QStringView text) {
  xml.writeTextElement(name, XmlCleanText(text));
}

void WriteXmlText(QXmlStreamWriter &xml, const QString &name, const QString &text) {
  xml.writeTextElement(name, XmlCleanText(text));
}

} // namespace skalorin::exporter
