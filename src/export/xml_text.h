#pragma once

// Text for the XML documents we write (KML, GPX). Every document is UTF-8 and written with
// QXmlStreamWriter, which escapes text and attribute values itself; these helpers make sure nothing
// reaches it that XML 1.0 cannot hold.

#include <QString>
#include <QStringView>
#include <QXmlStreamWriter>

namespace skalorin::exporter {

// The text without the characters XML 1.0 does not allow (control characters other than tab, line
// feed and carriage return; U+FFFE, U+FFFF; unpaired surrogates). Letters of any language stay as
// they are.
QString XmlCleanText(QStringView text);
// The same, sharing the text itself when it is clean already (no copy).
QString XmlCleanText(const QString &text);

// XMLEscape: the text for hand-built markup, escaped with the five predefined entities only
// ("&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;", '"' -> "&quot;", "'" -> "&apos;") and cleaned as
// XmlCleanText does. Umlauts and every other letter stay UTF-8 characters: named entities such as
// "&ouml;" are not defined in XML and make a file unreadable for strict parsers.
// Do not hand its result to QXmlStreamWriter (that would escape twice): use WriteXmlText there.
QString XMLEscape(QStringView text);

// One element holding the cleaned text: <name>text</name>.
void WriteXmlText(QXmlStreamWriter &xml, const QString &name, QStringView text);
// The same for a text that is mostly clean already: it is written without a copy then.
void WriteXmlText(QXmlStreamWriter &xml, const QString &name, const QString &text);

} // namespace skalorin::exporter
