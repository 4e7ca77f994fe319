#include "model/line_list.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace skalorin::model {

LineList::LineList(QByteArray bytes) : bytes_(std::move(bytes)) {
  index();
}

bool LineList::load(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *this = LineList();
    return false;
  }
  bytes_ = file.readAll();
  index();
  return true;
}

bool LineList::map(const QString &path) {
  *this = LineList();
  auto file = std::make_shared<QFile>(path);
  if (!file->open(QIODevice::ReadOnly))
    return false;
  const qint64 size = file->size();
  if (size == 0)
    return true;
  uchar *data = file->map(0, size);
  if (!data) // a file that cannot be mapped is read
    return load(path);
#ifdef Q_OS_LINUX
  ::madvise(data, std::size_t(size), MADV_SEQUENTIAL);
#endif
  mapped_ = std::move(file);
  bytes_ = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  index(true);
  return true;
}

void LineList::releaseBefore(qsizetype i) {
  if (mapped_ && i > 0 && i <= size())
    release(begins_[std::size_t(i - 1)]);
}

// The whole pages before byte `upTo` of the mapping leave the memory of this process.
void LineList::release(qsizetype upTo) {
#ifdef Q_OS_LINUX
  static const qsizetype page = qsizetype(::sysconf(_SC_PAGESIZE));
  const qsizetype length = upTo / page * page;
  if (length > 0)
    ::madvise(const_cast<char *>(bytes_.constData()), std::size_t(length), MADV_DONTNEED);
#else
  Q_UNUSED(upTo);
#endif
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

// Index of the lowest set bit of a value that has one (without the zero test of the portable form).
inline int lowestBit(unsigned v) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctz(v);
#else
  return qCountTrailingZeroBits(v);
#endif
}

// The first CR or LF at or behind `from`; `n` when there is none.
qsizetype findLineEnd(const char *d, qsizetype from, qsizetype n) {
  qsizetype i = from;
#ifdef __SSE2__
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

void LineList::index(bool releasing) {
  begins_.clear();
  eols_.clear();
  const char *d = bytes_.constData();
  const qsizetype n = bytes_.size();
  begins_.reserve(std::size_t(n / 64 + 1));
  eols_.reserve(std::size_t(n / 64 + 1));
  // One scan for the next CR or LF per line: LF ends a line, CR too, together with an LF right
  // behind it.
  qsizetype begin = 0;
  while (begin < n) {
    const qsizetype end = findLineEnd(d, begin, n);
    qsizetype next = end + 1;
    if (end < n && d[end] == '\r' && next < n && d[next] == '\n')
      ++next;
    next = qMin(next, n);
    begins_.push_back(begin);
    eols_.push_back(quint8(next - end));
    // A mapped file is indexed without holding it whole: what was passed is given back per 512 KiB.
    if (releasing && (next >> 19) != (begin >> 19))
      release(next);
    begin = next;
  }
}

QByteArrayView LineList::line(qsizetype i) const {
  if (i < 0 || i >= size())
    return {};
  const qsizetype begin = begins_[std::size_t(i)];
  return QByteArrayView(bytes_.constData() + begin, endWithEol(i) - eols_[std::size_t(i)] - begin);
}

QByteArrayView LineList::lineWithEnd(qsizetype i) const {
  if (i < 0 || i >= size())
    return {};
  const qsizetype begin = begins_[std::size_t(i)];
  return QByteArrayView(bytes_.constData() + begin, endWithEol(i) - begin);
}

QByteArrayView LineList::eol() const {
  for (qsizetype i = 0; i < size(); ++i)
    if (const int length = eols_[std::size_t(i)])
      return QByteArrayView(bytes_.constData() + endWithEol(i) - length, length);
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
#ifdef __SSE2__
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
  for (; i + 16 <= n; i += 16)
    store(unsigned(_mm_movemask_epi8(
              _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i)), pattern16))),
          i);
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
  for (; i + 8 <= n; i += 8) {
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
  for (; i < n; ++i)
    if (d[i] == separator)
      out[k++] = i;
  out[k] = n;
  count_ = k;
  return *this;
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

QByteArrayView Trimmed(QByteArrayView field) {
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
