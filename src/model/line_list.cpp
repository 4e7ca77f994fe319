#include "model/line_list.h"

#include "model/bit_scan.h"
#include "model/regular_file.h"

#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>

namespace skalorin::model {

using namespace bits;

LineList::LineList(QByteArray bytes) : bytes_(std::move(bytes)) {
  index();
}

// The open file of a streamed list and its two windows: the one read last and the one before, so
// that a view of a line stays valid while the next window is read.
struct LineList::Stream {
  static constexpr qsizetype kWindow = 1 << 20;
  RegularFile file;
  QByteArray windows[2];
  qsizetype starts[2] = {-1, -1};
  int current = 0;
  // The block a marked stream is walking (see stream() with a separator; LineList::block_ says which
  // bytes of the file it holds).
  QByteArray block;

  bool holds(int w, qsizetype begin, qsizetype n) const {
    return starts[w] >= 0 && begin >= starts[w] && begin + n <= starts[w] + windows[w].size();
  }
};

// Finds the line ends (and, when marking, the separators) of bytes_ as they arrive, 64 bytes at a time,
// in one walk: each byte is looked at once, however long its line.
class LineList::Indexer {
public:
  Indexer(LineList &list, char separator, bool marking)
      : list_(list), separator_(separator), marking_(marking) {}

  // Indexes the lines ending before `available` bytes. Unless `final`, a line that may go on behind
  // them (no line end yet, or a CR as the last byte) waits for the next bytes.
  void advance(qsizetype available, bool final);
  SeparatorMarks marks() const { return {marks_.data(), base_}; }
  // Gives back the marks of the lines indexed: only those of the line that waits are kept.
  void dropIndexed();
  // The bytes walked are at `data`, byte 0 there being byte `origin` of the file.
  void setBytes(const char *data, qsizetype origin) {
    data_ = data;
    origin_ = origin;
  }
  // The first byte the next advance() reads again: the waiting line's first byte, unless the line
  // is longer than `longLine` (then only the bytes not walked yet).
  qsizetype neededFrom(qsizetype longLine) const {
    return scanned_ - begin_ > longLine ? scanned_ : qMin(begin_, scanned_);
  }

private:
  template <bool Marking, typename Chunks> void walk(qsizetype available, bool final);
#ifdef SKALORIN_WIDE_CHUNKS
  // The walk with the processor's 32-byte compares (chosen when the program runs).
  SKALORIN_WIDE_CHUNKS __attribute__((flatten)) void walkWide(qsizetype available, bool final);
#endif

  // Byte `offset` of the file.
  const char *byte(qsizetype offset) const {
    return data_ + (offset - origin_);
  }

  LineList &list_;
  const char separator_;
  const bool marking_;
  const char *data_ = nullptr;
  qsizetype origin_ = 0;
  qsizetype begin_ = 0;                  // where the first line not indexed begins
  qsizetype scanned_ = 0;                // bytes walked over
  qsizetype pendingCr_ = -1;             // a CR as the last byte available, waiting for the byte behind it
  std::vector<quint64> marks_;           // and kMarksBehind empty words behind the last
  static constexpr int kMarksBehind = 4; // for MarkedLine
  qsizetype base_ = 0;                   // byte of the first mark (a multiple of 64)
};

#ifdef SKALORIN_WIDE_CHUNKS
void LineList::Indexer::walkWide(qsizetype available, bool final) {
  if (marking_)
    walk<true, WideChunks>(available, final);
  else
    walk<false, WideChunks>(available, final);
}
#endif

void LineList::Indexer::advance(qsizetype available, bool final) {
  if (pendingCr_ >= 0) {
    const qsizetype end = pendingCr_;
    if (end + 1 >= available && !final)
      return;
    pendingCr_ = -1;
    const int length = end + 1 < available && *byte(end + 1) == '\n' ? 2 : 1;
    list_.addLine(begin_, length);
    begin_ = end + length;
  }
  if (marking_)
    marks_.resize(std::size_t((available - base_ + 63) / 64) + kMarksBehind);
#ifdef SKALORIN_WIDE_CHUNKS
  if (HasWideChunks())
    walkWide(available, final);
  else
#endif
      if (marking_)
    walk<true, NarrowChunks>(available, final);
  else
    walk<false, NarrowChunks>(available, final);
  if (final && pendingCr_ < 0 && begin_ < available) {
    list_.addLine(begin_, 0);
    begin_ = available;
  }
  if (marking_)
    std::fill(marks_.end() - kMarksBehind, marks_.end(), 0);
  list_.length_ = begin_;
}

template <bool Marking, typename Chunks> void LineList::Indexer::walk(qsizetype available, bool final) {
  quint64 *marks = marks_.data();
  qsizetype begin = begin_;
  // The line ends among the 64 bytes from `at`: LF ends a line, CR too, together with an LF right
  // behind it. False when a CR as the last byte available waits for the byte behind it.
  const auto lineEnds = [&](quint64 ends, qsizetype at) {
    for (; ends; ends &= ends - 1) {
      const qsizetype end = at + lowestBit64(ends);
      if (end < begin)
        continue; // the LF of a CR LF
      int length = 1;
      if (*byte(end) == '\r') {
        if (end + 1 < available)
          length = *byte(end + 1) == '\n' ? 2 : 1;
        else if (!final) {
          pendingCr_ = end;
          return false;
        }
      }
      list_.addLine(begin, length);
      begin = end + length;
    }
    return true;
  };
  qsizetype at = scanned_;
  for (; at + 64 <= available; at += 64) {
    const ChunkMarks m = Chunks::template of<Marking>(byte(at), separator_);
    if (Marking)
      marks[(at - base_) / 64] = m.separators;
    if (!lineEnds(m.ends, at)) {
      at += 64;
      break;
    }
  }
  if (final && at < available) {
    // The last bytes, copied into a whole chunk; the bits behind them are cleared.
    char tail[64] = {};
    const qsizetype n = available - at;
    std::memcpy(tail, byte(at), std::size_t(n));
    const quint64 valid = (quint64(1) << n) - 1;
    const ChunkMarks m = Chunks::template of<Marking>(tail, separator_);
    if (Marking)
      marks[(at - base_) / 64] = m.separators & valid;
    lineEnds(m.ends & valid, at);
  }
  scanned_ = final ? available : at;
  begin_ = begin;
}

void LineList::Indexer::dropIndexed() {
  if (!marking_)
    return;
  // A line that waits after more than a megabyte keeps no marks (its fields are read from its bytes),
  // so that the marks stay small beside any line.
  constexpr qsizetype kLongLine = 1 << 20;
  const qsizetype base = neededFrom(kLongLine) / 64 * 64;
  const std::size_t drop = std::size_t((base - base_) / 64);
  if (drop == 0)
    return;
  const std::size_t keep = marks_.size() > drop ? marks_.size() - drop : 0;
  std::copy(marks_.begin() + qsizetype(drop), marks_.begin() + qsizetype(drop + keep), marks_.begin());
  marks_.resize(keep);
  base_ = base;
}

bool LineList::load(const QString &path) {
  Indexer indexer(*this, ',', false);
  return readBlocks(path, indexer, [](qsizetype, qsizetype) {});
}

bool LineList::load(const QString &path, const LinesRead &onLines) {
  Indexer indexer(*this, ',', false);
  return readBlocks(path, indexer, [&](qsizetype first, qsizetype end) {
    if (onLines && end > first)
      onLines(first, end);
  });
}

bool LineList::load(const QString &path, char separator, const MarkedLinesRead &onLines) {
  Indexer indexer(*this, separator, true);
  return readBlocks(path, indexer, [&](qsizetype first, qsizetype end) {
    if (onLines && end > first)
      onLines(first, end, indexer.marks());
    indexer.dropIndexed();
  });
}

template <typename Progress>
bool LineList::readBlocks(const QString &path, Indexer &indexer, const Progress &progress) {
  // A block fits the processor's cache beside the reader's work on its lines, and is large enough
  // that the reads cost little beside the copy.
  constexpr qint64 kBlock = 128 << 10;
  *this = LineList();
  RegularFile file(path);
  if (!file.isOpen())
    return false;
  const qint64 size = qMax<qint64>(file.size(), 0);
  bytes_.resize(qsizetype(size));
  begins_.reserve(std::size_t(size / 64 + 1));
  eols_.reserve(std::size_t(size / 64 + 1));
  qint64 got = 0;
  bool ended = size == 0;
  while (!ended) {
    const qint64 wanted = qMin(kBlock, size - got);
    const qint64 n = file.readAt(got, bytes_.data() + got, wanted);
    if (n < 0 && got == 0) {
      *this = LineList();
      return false;
    }
    got += qMax<qint64>(n, 0);
    ended = n < wanted || got == size; // fewer bytes than asked for: the file ends here
    const qsizetype first = this->size();
    indexer.setBytes(bytes_.constData(), 0);
    indexer.advance(qsizetype(got), ended);
    progress(first, this->size());
  }
  if (got < size) {
    bytes_.truncate(qsizetype(got));
    shortened_ = true;
  }
  return true;
}

bool LineList::stream(const QString &path) {
  *this = LineList();
  auto stream = std::make_shared<Stream>();
  if (!stream->file.open(path))
    return false;
  stream_ = std::move(stream);
  indexStream();
  return true;
}

bool LineList::stream(const QString &path, char separator, const MarkedLinesRead &onLines) {
  *this = LineList();
  auto stream = std::make_shared<Stream>();
  if (!stream->file.open(path))
    return false;
  stream_ = std::move(stream);
  Stream &s = *stream_;
  const qint64 expected = s.file.size();
  begins_.reserve(std::size_t(qMax<qint64>(expected, 0) / 64 + 1));
  eols_.reserve(std::size_t(qMax<qint64>(expected, 0) / 64 + 1));
  // A block fits the processor's cache beside the reader's work on its lines. The bytes the walk
  // still needs move to the front of the next block: the line that waits for its end (a line too
  // long to be given whole is read through a window when asked for) and the bytes not walked yet.
  constexpr qsizetype kBlock = 128 << 10;
  Indexer indexer(*this, separator, true);
  qsizetype read = 0; // bytes of the file read
  bool ended = false;
  while (!ended) {
    const qsizetype keep = indexer.neededFrom(kStreamedLineMax); // 0 before the first block
    const qsizetype kept = read - keep;
    if (s.block.size() < kept + kBlock)
      s.block.resize(kept + kBlock);
    char *data = s.block.data();
    if (kept > 0)
      std::memmove(data, data + (keep - blockBegin_), std::size_t(kept));
    const qint64 got = s.file.readAt(read, data + kept, kBlock);
    if (got < 0 && read == 0) {
      *this = LineList();
      return false;
    }
    read += qsizetype(qMax<qint64>(got, 0));
    ended = got < kBlock;
    indexer.setBytes(data, keep);
    block_ = data;
    blockBegin_ = keep;
    blockEnd_ = read;
    const qsizetype first = size();
    indexer.advance(read, ended);
    if (onLines && size() > first)
      onLines(first, size(), indexer.marks());
    if (shortened_)
      break; // a line read through a window found the file shorter: the lines behind are gone
    indexer.dropIndexed();
  }
  block_ = nullptr;
  s.block = QByteArray();
  shortened_ = shortened_ || expected > read;
  return true;
}

void LineList::releaseBefore(qsizetype i) {
  if (!stream_ || i <= 0 || i >= size())
    return;
  Stream &s = *stream_;
  const int older = 1 - s.current;
  if (s.starts[older] >= 0 && s.starts[older] + s.windows[older].size() <= begins_[std::size_t(i)]) {
    s.windows[older] = QByteArray();
    s.starts[older] = -1;
  }
}

namespace {

// Set bits of each byte value, for the 16-bit separator masks.
constexpr std::array<quint8, 256> kBitCount = [] {
  std::array<quint8, 256> t{};
  for (int v = 0; v < 256; ++v)
    t[std::size_t(v)] = quint8((v & 1) + ((v >> 1) & 1) + ((v >> 2) & 1) + ((v >> 3) & 1) + ((v >> 4) & 1) +
                               ((v >> 5) & 1) + ((v >> 6) & 1) + ((v >> 7) & 1));
  return t;
}();

// The first CR or LF at or behind `from`; `n` when there is none.
qsizetype findLineEnd(const char *d, qsizetype from, qsizetype n) {
  qsizetype i = from;
#ifdef SKALORIN_SSE2
  // Sixteen bytes at a time, both line-end characters at once.
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; i + 16 <= n; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
    const unsigned hits =
        unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
    if (hits)
      return i + lowestBit(hits);
  }
#endif
  for (; i < n; ++i)
    if (d[i] == '\r' || d[i] == '\n')
      return i;
  return n;
}

} // namespace

void LineList::index() {
  begins_.clear();
  eols_.clear();
  const qsizetype n = bytes_.size();
  begins_.reserve(std::size_t(n / 64 + 1));
  eols_.reserve(std::size_t(n / 64 + 1));
  Indexer indexer(*this, ',', false);
  indexer.setBytes(bytes_.constData(), 0);
  indexer.advance(n, true);
}

// The same rule as index(), over the file read a window at a time: a line or a CR LF pair may run
// across the windows' border.
void LineList::indexStream() {
  Stream &s = *stream_;
  const qint64 expected = s.file.size();
  begins_.reserve(std::size_t(qMax<qint64>(expected, 0) / 64 + 1));
  eols_.reserve(std::size_t(qMax<qint64>(expected, 0) / 64 + 1));
  QByteArray &buffer = s.windows[0];
  buffer.resize(Stream::kWindow);
  qsizetype pos = 0;       // file offset of the buffer
  qsizetype lineBegin = 0; // file offset of the line being read
  bool pendingCr = false;  // the buffer before ended with a CR
  while (true) {
    const qint64 got = s.file.readAt(pos, buffer.data(), buffer.size());
    if (got <= 0)
      break;
    const char *d = buffer.constData();
    qsizetype i = 0;
    if (pendingCr) {
      const int length = d[0] == '\n' ? 2 : 1;
      addLine(lineBegin, length);
      i = length - 1;
      lineBegin = pos + i;
      pendingCr = false;
    }
    while (i < got) {
      const qsizetype end = findLineEnd(d, i, got);
      if (end == got)
        break; // the line goes on in the next window
      int length = 1;
      if (d[end] == '\r') {
        if (end + 1 == got) {
          pendingCr = true; // an LF may follow in the next window
          i = got;
          break;
        }
        if (d[end + 1] == '\n')
          length = 2;
      }
      addLine(lineBegin, length);
      i = end + length;
      lineBegin = pos + i;
    }
    pos += got;
  }
  if (pendingCr)
    addLine(lineBegin, 1);
  else if (lineBegin < pos)
    addLine(lineBegin, 0);
  length_ = pos;
  shortened_ = expected > pos;
  buffer = QByteArray();
}

const char *LineList::streamed(qsizetype begin, qsizetype n) const {
  Stream &s = *stream_;
  if (block_ && begin >= blockBegin_ && begin + n <= blockEnd_)
    return block_ + (begin - blockBegin_);
  for (int w : {s.current, 1 - s.current})
    if (s.holds(w, begin, n)) {
      s.current = w; // the window read from last gives way last
      return s.windows[w].constData() + (begin - s.starts[w]);
    }
  // The older window gives way. A reader going forward gets the window from the line on, one going
  // back the window that ends with it.
  const bool back = s.starts[s.current] >= 0 && begin < s.starts[s.current];
  const qsizetype size = qMax(n, Stream::kWindow);
  const qsizetype start = back ? qMax<qsizetype>(0, begin + n - size) : begin;
  const int w = 1 - s.current;
  QByteArray &window = s.windows[w];
  const qsizetype wanted = qMin(size, length_ - start);
  window.resize(wanted);
  const qint64 got = qMax<qint64>(s.file.readAt(start, window.data(), wanted), 0);
  window.truncate(qsizetype(got));
  s.starts[w] = start;
  s.current = w;
  if (got < wanted)
    shortenTo(start + qsizetype(got));
  return s.holds(w, begin, n) ? window.constData() + (begin - start) : nullptr;
}

void LineList::shortenTo(qsizetype end) const {
  shortened_ = true;
  qsizetype keep = size();
  while (keep > 0 && begins_[std::size_t(keep - 1)] >= end)
    --keep;
  if (keep > 0 && endWithEol(keep - 1) > end)
    --keep; // the last line was cut
  length_ = keep > 0 ? endWithEol(keep - 1) : 0;
  begins_.resize(std::size_t(keep));
  eols_.resize(std::size_t(keep));
}

QByteArrayView LineList::piece(qsizetype begin, qsizetype n) const {
  if (!stream_)
    return QByteArrayView(bytes_.constData() + begin, n);
  n = qMin(n, kStreamedLineMax);
  const char *data = streamed(begin, n);
  return data ? QByteArrayView(data, n) : QByteArrayView();
}

QByteArrayView LineList::streamedLine(qsizetype i) const {
  if (i < 0 || i >= size())
    return {};
  const qsizetype begin = begins_[std::size_t(i)];
  const qsizetype length = endWithEol(i) - eols_[std::size_t(i)] - begin;
  const QByteArrayView withEnd = lineWithEnd(i); // cut or empty where a streamed file ends early
  return withEnd.first(qMin(length, withEnd.size()));
}

QByteArrayView LineList::lineWithEnd(qsizetype i) const {
  if (i < 0 || i >= size())
    return {};
  const qsizetype begin = begins_[std::size_t(i)];
  return piece(begin, endWithEol(i) - begin);
}

QByteArrayView LineList::eol() const {
  for (qsizetype i = 0; i < size(); ++i)
    if (const int length = eols_[std::size_t(i)])
      return piece(endWithEol(i) - length, length);
  return "\n";
}

bool LineList::endsWithEol() const {
  return !eols_.empty() && eols_.back() > 0;
}

QByteArray LineList::joined(const std::vector<qsizetype> &rows) const {
  QByteArray out;
  qsizetype total = 0;
  for (qsizetype r : rows)
    total += lineWithEnd(r).size() + 2;
  out.reserve(total);
  qsizetype lastEnd = 0;
  for (qsizetype r : rows) {
    if (r < 0 || r >= size())
      continue;
    const QByteArrayView l = line(r);
    out.append(l);
    QByteArrayView end = lineWithEnd(r).sliced(l.size());
    if (end.isEmpty())
      end = eol();
    out.append(end);
    lastEnd = end.size();
  }
  // The file's last line had no line end: neither has the joined text.
  if (!endsWithEol())
    out.chop(lastEnd);
  return out;
}

Fields &Fields::split(QByteArrayView line, char separator) {
  count_ = 0;
  line_ = line.data();
  if (line.isEmpty())
    return *this;
  const char *const d = line.data();
  const qsizetype n = line.size();
  // Slot 0 holds -1, slot k + 1 the end of field k.
  qsizetype k = 1;
  auto room = [this, &k](qsizetype more) {
    if (qsizetype(ends_.size()) < k + more)
      ends_.resize(std::size_t(k + more) * 2);
    return ends_.data();
  };
  room(1)[0] = -1;
  qsizetype i = 0;
#ifdef SKALORIN_SSE2
  // Sixteen bytes at a time: each byte equal to the separator sets one bit of `hits`. The first three
  // separators of a block are stored without a test (fields are about five bytes long), so
  // that the loop does not branch on how many there are; the bits above the block keep the bit scan
  // defined once they run out, and only the real ones are counted.
  const __m128i pattern16 = _mm_set1_epi8(separator);
  auto store = [&](unsigned hits, qsizetype base) {
    qsizetype *out = room(16) + k;
    unsigned h = hits | 0xFFFF0000u;
    for (int j = 0; j < 3; ++j) {
      out[j] = base + lowestBit(h);
      h &= h - 1;
    }
    const int found = kBitCount[hits & 0xFF] + kBitCount[hits >> 8];
    for (int j = 3; j < found; ++j) {
      out[j] = base + lowestBit(h);
      h &= h - 1;
    }
    k += found;
  };
  for (; i + 16 <= n && k <= kMaxFields; i += 16)
    store(unsigned(_mm_movemask_epi8(
              _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i)), pattern16))),
          i);
  if (k > kMaxFields)
    i = n;
  if (i < n && n >= 16) {
    // The last bytes as the line's last sixteen, without those already scanned.
    const qsizetype base = n - 16;
    const unsigned hits = unsigned(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + base)), pattern16)));
    store(hits & (0xFFFFu << (i - base)), base);
    i = n;
  }
#endif
  // The rest (or, without SSE2, all) eight bytes at a time: a byte equal to the separator becomes a
  // set high bit of `hits` (exactly, without carries between the bytes).
  constexpr quint64 ones = 0x0101010101010101ULL;
  constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
  const quint64 pattern = ones * quint8(separator);
  for (; i + 8 <= n && k <= kMaxFields; i += 8) {
    quint64 word;
    std::memcpy(&word, d + i, 8);
    word = qFromLittleEndian(word) ^ pattern;
    quint64 hits = ~(((word & low7) + low7) | word | low7);
    qsizetype *out = room(8);
    while (hits) {
      out[k++] = i + qCountTrailingZeroBits(hits) / 8;
      hits &= hits - 1;
    }
  }
  qsizetype *out = room(8); // fewer than 8 bytes are left: at most 7 separators and the line end
  for (; i < n && k <= kMaxFields; ++i)
    if (d[i] == separator)
      out[k++] = i;
  k = qMin(k, kMaxFields); // the last field kept runs to the end of the line
  out[k] = n;
  count_ = k;
  return *this;
}

void FieldPicker::reset(QByteArrayView line, char separator) {
  line_ = line;
  separator_ = separator;
  block_ = 0;
  before_ = 0;
}

namespace {

// Where the k-th set bit (counted from 1) of a mask that has that many is.
inline int nthBit(unsigned mask, qsizetype k) {
  for (; k > 1; --k)
    mask &= mask - 1;
  return lowestBit(mask);
}

} // namespace

qsizetype FieldPicker::separator(qsizetype n) {
  const char *d = line_.data();
  const qsizetype size = line_.size();
  qsizetype i = block_, before = before_;
  if (n <= before) { // behind the walk: from the start again
    i = 0;
    before = 0;
  }
#ifdef SKALORIN_SSE2
  const __m128i pattern = _mm_set1_epi8(separator_);
  for (; i + 16 <= size; i += 16) {
    const unsigned mask = unsigned(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i)), pattern)));
    const int count = kBitCount[mask & 0xFF] + kBitCount[mask >> 8];
    if (before + count >= n) {
      block_ = i;
      before_ = before;
      return i + nthBit(mask, n - before);
    }
    before += count;
  }
#endif
  // The bytes behind the last whole block; the walk stays at their start.
  block_ = i;
  before_ = before;
  for (; i < size; ++i)
    if (d[i] == separator_ && ++before == n)
      return i;
  return -1;
}

bool FieldPicker::has(qsizetype i) {
  if (i < 0 || line_.isEmpty() || i >= Fields::kMaxFields)
    return false;
  return i == 0 || separator(i) >= 0;
}

QByteArrayView FieldPicker::at(qsizetype i) {
  if (i < 0 || line_.isEmpty() || i >= Fields::kMaxFields)
    return {};
  qsizetype begin = 0;
  if (i > 0) {
    begin = separator(i);
    if (begin < 0)
      return {};
    ++begin;
  }
  // The last field Fields keeps holds the rest of the line; any other ends at the next separator
  // (fields are short: a byte at a time).
  const char *d = line_.data();
  const qsizetype size = line_.size();
  qsizetype end = begin;
  if (i + 1 == Fields::kMaxFields)
    end = size;
  while (end < size && d[end] != separator_)
    ++end;
  return QByteArrayView(d + begin, end - begin);
}

namespace {

// The fields of a line from the marks (see MarkedFields::pick); `first` is the bit of its first byte.
template <typename Bits>
inline int pickMarked(const quint64 *bits, qsizetype first, QByteArrayView line, const qsizetype *wanted,
                      int count, QByteArrayView *out) {
  const qsizetype size = line.size();
  if (size == 0) {
    std::fill(out, out + count, QByteArrayView());
    return 0;
  }
  if (size <= MarkedLine<Bits, 2>::kMaxLength) {
    // A line of up to two words of marks: each field selected from one of them.
    const MarkedLine<Bits, 2> marked(SeparatorMarks{bits, 0}, first, line);
    int found = 0;
    for (int k = 0; k < count; ++k) {
      out[k] = marked.at(wanted[k]);
      found += !out[k].isNull();
    }
    return found;
  }
  // The walk: the word it stands at, that word's marks from the line on, how many they are, and
  // the separators before them.
  qsizetype word = 0, before = 0;
  quint64 marks = 0;
  int inWord = 0;
  const auto restart = [&] {
    word = first / 64;
    marks = bits[std::size_t(word)] & (~quint64(0) << (first % 64));
    inWord = Bits::count(marks);
    before = 0;
  };
  restart();
  // Where separator n (counted from 1) is; -1 when the line has fewer.
  const auto separator = [&](qsizetype n) -> qsizetype {
    if (n <= before)
      restart(); // behind the walk
    while (before + inWord < n) {
      if ((word + 1) * 64 - first >= size)
        return -1; // the line ends in this word
      before += inWord;
      marks = bits[std::size_t(++word)];
      inWord = Bits::count(marks);
    }
    const qsizetype at = word * 64 + Bits::select(marks, int(n - before - 1)) - first;
    return at < size ? at : -1; // a mark behind the line is the next line's
  };
  int found = 0;
  for (int k = 0; k < count; ++k) {
    const qsizetype i = wanted[k];
    out[k] = QByteArrayView();
    if (i < 0 || i >= Fields::kMaxFields)
      continue;
    qsizetype begin = 0;
    if (i > 0) {
      begin = separator(i);
      if (begin < 0)
        continue;
      ++begin;
    }
    // The last field Fields keeps holds the rest of the line; any other ends at the next separator.
    qsizetype end = i + 1 == Fields::kMaxFields ? -1 : separator(i + 1);
    if (end < 0)
      end = size;
    out[k] = QByteArrayView(line.data() + begin, end - begin);
    ++found;
  }
  return found;
}

#ifdef SKALORIN_WORD_INSTRUCTIONS
SKALORIN_WORD_INSTRUCTIONS __attribute__((flatten)) int
pickWithWordInstructions(const quint64 *bits, qsizetype first, QByteArrayView line, const qsizetype *wanted,
                         int count, QByteArrayView *out) {
  return pickMarked<WordInstructionBits>(bits, first, line, wanted, count, out);
}
#else
int pickWithWordInstructions(const quint64 *bits, qsizetype first, QByteArrayView line,
                             const qsizetype *wanted, int count, QByteArrayView *out) {
  return pickMarked<PortableBits>(bits, first, line, wanted, count, out);
}
#endif

} // namespace

MarkedFields::MarkedFields() : wordInstructions_(HasWordInstructions()) {}

void MarkedFields::reset(const SeparatorMarks &marks, qsizetype begin, QByteArrayView line, char separator) {
  line_ = line;
  if (!marks.bits || begin < marks.base) {
    bits_ = nullptr;
    bytes_.reset(line, separator);
    return;
  }
  bits_ = marks.bits;
  first_ = begin - marks.base;
}

int MarkedFields::pick(const qsizetype *wanted, int count, QByteArrayView *out) {
  if (!bits_) {
    int found = 0;
    for (int k = 0; k < count; ++k) {
      const bool has = bytes_.has(wanted[k]);
      out[k] = has ? bytes_.at(wanted[k]) : QByteArrayView();
      found += has;
    }
    return found;
  }
  return wordInstructions_ ? pickWithWordInstructions(bits_, first_, line_, wanted, count, out)
                           : pickMarked<PortableBits>(bits_, first_, line_, wanted, count, out);
}

bool MarkedFields::has(qsizetype i) {
  QByteArrayView field;
  return pick(&i, 1, &field) == 1;
}

QByteArrayView MarkedFields::at(qsizetype i) {
  QByteArrayView field;
  pick(&i, 1, &field);
  return field;
}

QStringList Fields::toStringList() const {
  QStringList out;
  out.reserve(size());
  for (QByteArrayView f : *this)
    out << QString::fromUtf8(f);
  return out;
}

QStringList SplitFields(QStringView line, QChar separator) {
  QStringList out;
  if (line.isEmpty())
    return out;
  for (QStringView part : line.tokenize(separator))
    out << part.toString();
  return out;
}

QByteArrayView TrimmedEnds(QByteArrayView field) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  };
  qsizetype b = 0, e = field.size();
  while (b < e && blank(field[b]))
    ++b;
  while (e > b && blank(field[e - 1]))
    --e;
  return field.sliced(b, e - b);
}

} // namespace skalorin::model
