#pragma once

// Long runs of sibling elements, such as the <when> and <gx:coord> of a track (one element a
// point, hundreds of thousands of them in a long flight) or its marker placemarks, written on the
// worker threads.

#include "export/text_run.h"

#include <QString>
#include <QXmlStreamWriter>
#include <functional>

namespace skalorin::exporter {

// Writes item i of a run: whole elements, and nothing but them, into the writer it is given. It is
// called on several threads at once, for different items.
using WriteItem = std::function<void(QXmlStreamWriter &xml, qsizetype i)>;

// Writes items 0..count-1 of a run with the same bytes as write(xml, i) one after the other would.
// `depth` is the number of elements open in `xml`, and the last thing it wrote must be a closed
// element (a sibling before the run). The items are written in chunks on the worker threads, each
// chunk by a QXmlStreamWriter of its own that has as many elements open and the same formatting,
// and the chunks go to xml's device in order. A short run, or a writer without a device (one
// writing into a QString), gets the items one by one.
void WriteSiblings(QXmlStreamWriter &xml, int depth, qsizetype count, const WriteItem &write);

// <qualifiedName>text</qualifiedName> for a text, cleaned as XmlCleanText does (a view on a
// TextRun's text, for instance).
void WriteTextElement(QXmlStreamWriter &xml, const QString &qualifiedName, QStringView text);

} // namespace skalorin::exporter
