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

// The same item put straight into bytes: appends what write(xml, i) would write and gives true, or
// gives false when a text of the item is not plain (IsPlainXmlText), whatever it appended.
using WriteItemBytes = std::function<bool(QByteArray &out, qsizetype i)>;

// Told on the calling thread how many items of a run have gone to the device so far, as they go: a
// writer may give back what the items were written from.
using ItemsWritten = std::function<void(qsizetype written)>;

// Writes items 0..count-1 of a run with the same bytes as write(xml, i) one after the other would.
// `depth` is the number of elements open in `xml`, and the last thing it wrote must be a closed
// element (a sibling before the run). The items are written in chunks on the worker threads, each
// chunk by `bytes` when it is given and every item of the chunk is plain, else by a QXmlStreamWriter
// of its own that has as many elements open and the same formatting; the chunks go to xml's device
// in order. A short run, or a writer without a device (one writing into a QString), gets the items
// one by one.
void WriteSiblings(QXmlStreamWriter &xml, int depth, qsizetype count, const WriteItem &write,
                   const WriteItemBytes &bytes = {}, const ItemsWritten &written = {});

// The same run written to another device than xml's, as if it stood where xml stands: for a part of
// a document that is held back until its place comes.
void WriteSiblings(const QXmlStreamWriter &like, QIODevice &device, int depth, qsizetype count,
                   const WriteItem &write, const WriteItemBytes &bytes = {},
                   const ItemsWritten &written = {});

// Whether the writer puts a text out as it stands: printable ASCII, none of the characters it
// escapes or cleans (< > & " ' and controls; with `lineBreaks`, line feeds are plain too).
bool IsPlainXmlText(QStringView text, bool lineBreaks = false);
bool IsPlainXmlText(QByteArrayView text, bool lineBreaks = false);

// What the writer's formatting puts before an element at `depth` open elements: a line break and
// the indentation (nothing without auto-formatting).
QByteArray XmlIndent(const QXmlStreamWriter &like, int depth);

// <name>text</name> after `indent`, as bytes, for a plain text; false when it is not plain.
bool AppendTextElement(QByteArray &out, QByteArrayView indent, QByteArrayView name, QStringView text,
                       bool lineBreaks = false);
bool AppendTextElement(QByteArray &out, QByteArrayView indent, QByteArrayView name, QByteArrayView text);

// <qualifiedName>text</qualifiedName> for a text, cleaned as XmlCleanText does (a view on a
// TextRun's text, for instance).
void WriteTextElement(QXmlStreamWriter &xml, const QString &qualifiedName, QStringView text);

} // namespace skalorin::exporter
