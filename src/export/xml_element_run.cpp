#include "export/xml_element_run.h"

#include "export/xml_text.h"
#include "flightlog/overview_workers.h"

#include <QIODevice>
#include <algorithm>

namespace skalorin::exporter {

namespace {

// Items a worker writes at the least.
constexpr qsizetype kMinChunk = 512;

// The bytes of items [begin, end) as `like` would write them at `depth`: a writer of the same
// formatting gets `depth` open elements and a closed one inside them, so that it stands where
// `like` stands; what it writes after that (from `from` on) is the chunk.
struct Chunk {
  QByteArray bytes;
  qsizetype from = 0;
};

Chunk chunkBytes(const QXmlStreamWriter &like, int depth, qsizetype begin, qsizetype end,
                 const WriteItem &write) {
  Chunk chunk;
  chunk.bytes.reserve(64 * 1024);
  QXmlStreamWriter xml(&chunk.bytes);
  xml.setAutoFormatting(like.autoFormatting());
  xml.setAutoFormattingIndent(like.autoFormattingIndent());
  const QString open = QStringLiteral("o");
  for (int i = 0; i < depth; ++i)
    xml.writeStartElement(open);
  xml.writeTextElement(open, QString());
  chunk.from = chunk.bytes.size();
  for (qsizetype i = begin; i < end; ++i)
    write(xml, i);
  return chunk;
}

} // namespace

void WriteSiblings(QXmlStreamWriter &xml, int depth, qsizetype count, const WriteItem &write) {
  QIODevice *device = xml.device();
  // A short run is not worth the threads.
  if (!device || count < 2 * kMinChunk) {
    for (qsizetype i = 0; i < count; ++i)
      write(xml, i);
    return;
  }
  // Chunks enough for every worker to have a few.
  const int workers = flightlog::WorkerCount(int(count / kMinChunk));
  const qsizetype size = std::clamp<qsizetype>(count / (4 * workers), kMinChunk, 4 * kMinChunk);
  const int chunks = int((count + size - 1) / size);
  flightlog::RunInOrder<Chunk>(
      chunks, std::min(workers, chunks),
      [&](int i) {
        const qsizetype begin = qsizetype(i) * size;
        return chunkBytes(xml, depth, begin, std::min(count, begin + size), write);
      },
      [&](int, const Chunk &c) { device->write(c.bytes.constData() + c.from, c.bytes.size() - c.from); });
}

void WriteTextElement(QXmlStreamWriter &xml, const QString &qualifiedName, QStringView text) {
  // A view on the caller's text: the writer only reads it.
  xml.writeTextElement(qualifiedName, XmlCleanText(QString::fromRawData(text.data(), text.size())));
}

} // namespace skalorin::exporter
