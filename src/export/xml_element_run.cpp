#include "export/xml_element_run.h"

#include "export/xml_text.h"
#include "flightlog/overview_workers.h"

#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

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

// The bytes of a chunk whose items are all plain, straight from `bytes`; none when one is not.
std::optional<Chunk> plainChunk(qsizetype begin, qsizetype end, const WriteItemBytes &bytes) {
  Chunk chunk;
  chunk.bytes.reserve(64 * 1024);
  for (qsizetype i = begin; i < end; ++i)
    if (!bytes(chunk.bytes, i))
      return std::nullopt;
  return chunk;
}

Chunk chunkBytes(const QXmlStreamWriter &like, int depth, qsizetype begin, qsizetype end,
                 const WriteItem &write, const WriteItemBytes &bytes) {
  if (bytes)
    if (std::optional<Chunk> plain = plainChunk(begin, end, bytes))
      return std::move(*plain);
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

namespace {

// The run in chunks on the worker threads, each chunk going to the device in order.
void writeChunks(const QXmlStreamWriter &like, QIODevice &device, int depth, qsizetype count,
                 const WriteItem &write, const WriteItemBytes &bytes, const ItemsWritten &written) {
  // Chunks enough for every worker to have a few.
  const int workers = flightlog::WorkerCount(int(count / kMinChunk));
  const qsizetype size = std::clamp<qsizetype>(count / (4 * workers), kMinChunk, 4 * kMinChunk);
  const int chunks = int((count + size - 1) / size);
  // The workers stay a few chunks ahead of the device, so that the chunks in memory are few.
  const int threads = std::min(workers, chunks);
  flightlog::RunInOrder<Chunk>(
      chunks, threads,
      [&](int i) {
        const qsizetype begin = qsizetype(i) * size;
        return chunkBytes(like, depth, begin, std::min(count, begin + size), write, bytes);
      },
      [&](int i, const Chunk &c) {
        device.write(c.bytes.constData() + c.from, c.bytes.size() - c.from);
        if (written)
          written(std::min(count, qsizetype(i + 1) * size));
      },
      {}, 8 * threads);
}

} // namespace

void WriteSiblings(QXmlStreamWriter &xml, int depth, qsizetype count, const WriteItem &write,
                   const WriteItemBytes &bytes, const ItemsWritten &written) {
  QIODevice *device = xml.device();
  // A short run is not worth the threads.
  if (!device || count < 2 * kMinChunk) {
    for (qsizetype i = 0; i < count; ++i)
      write(xml, i);
    if (written)
      written(count);
    return;
  }
  writeChunks(xml, *device, depth, count, write, bytes, written);
}

void WriteSiblings(const QXmlStreamWriter &like, QIODevice &device, int depth, qsizetype count,
                   const WriteItem &write, const WriteItemBytes &bytes, const ItemsWritten &written) {
  if (count >= 2 * kMinChunk) {
    writeChunks(like, device, depth, count, write, bytes, written);
    return;
  }
  if (count > 0) {
    const Chunk c = chunkBytes(like, depth, 0, count, write, bytes);
    device.write(c.bytes.constData() + c.from, c.bytes.size() - c.from);
  }
  if (written)
    written(count);
}

namespace {
// The plain characters by their code: a table, as every character of a document passes here.
constexpr std::array<bool, 128> kPlain = [] {
  std::array<bool, 128> plain{};
  for (int c = 0x20; c < 0x7f; ++c)
    plain[std::size_t(c)] = c != '<' && c != '>' && c != '&' && c != '"' && c != '\'';
  return plain;
}();

template <typename Unit> bool isPlainUnit(Unit c) {
  return c < 128 && kPlain[std::size_t(c)];
}
} // namespace

bool IsPlainXmlText(QStringView text, bool lineBreaks) {
  return std::all_of(text.begin(), text.end(), [lineBreaks](QChar c) {
    return isPlainUnit(c.unicode()) || (lineBreaks && c == u'\n');
  });
}

bool IsPlainXmlText(QByteArrayView text, bool lineBreaks) {
  return std::all_of(text.begin(), text.end(), [lineBreaks](char c) {
    return isPlainUnit(static_cast<unsigned char>(c)) || (lineBreaks && c == '\n');
  });
}

QByteArray XmlIndent(const QXmlStreamWriter &like, int depth) {
  if (!like.autoFormatting())
    return {};
  const int indent = like.autoFormattingIndent();
  return '\n' + QByteArray(depth * std::abs(indent), indent < 0 ? '\t' : ' ');
}

bool AppendTextElement(QByteArray &out, QByteArrayView indent, QByteArrayView name, QStringView text,
                       bool lineBreaks) {
  if (!IsPlainXmlText(text, lineBreaks))
    return false;
  const qsizetype at = out.size();
  out.resize(at + indent.size() + 2 * name.size() + 5 + text.size());
  char *p = out.data() + at;
  const auto put = [&p](QByteArrayView piece) {
    std::memcpy(p, piece.data(), std::size_t(piece.size()));
    p += piece.size();
  };
  put(indent);
  put("<");
  put(name);
  put(">");
  for (QChar c : text) // plain text is ASCII: its UTF-16 units narrowed are its UTF-8
    *p++ = char(c.unicode());
  put("</");
  put(name);
  put(">");
  return true;
}

bool AppendTextElement(QByteArray &out, QByteArrayView indent, QByteArrayView name, QByteArrayView text) {
  if (!IsPlainXmlText(text))
    return false;
  AppendBytes(out, {indent, "<", name, ">", text, "</", name, ">"});
  return true;
}

void WriteTextElement(QXmlStreamWriter &xml, const QString &qualifiedName, QStringView text) {
  // A view on the caller's text: the writer only reads it.
  xml.writeTextElement(qualifiedName, XmlCleanText(QString::fromRawData(text.data(), text.size())));
}

} // namespace skalorin::exporter
