#include "model/line_list.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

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

void LineList::index(bool releasing) {
  begins_.clear();
  eols_.clear();
  const char *d = bytes_.constData();
  const qsizetype n = bytes_.size();
  begins_.reserve(std::size_t(n / 64 + 1));
  eols_.reserve(std::size_t(n / 64 + 1));
  // memchr finds the line ends many bytes at a time, so a log of 100,000 lines is indexed about as
  // fast as it is read. The next LF is kept until a line passes it: a file of CR line ends is not
  // searched to its end once per line.
  qsizetype begin = 0;
  qsizetype lf = -1;
  while (begin < n) {
    if (lf < begin) {
      const void *hit = std::memchr(d + begin, '\n', std::size_t(n - begin));
      lf = hit ? static_cast<const char *>(hit) - d : n;
    }
    qsizetype end = lf;
    qsizetype next = lf + 1;
    if (const void *cr = std::memchr(d + begin, '\r', std::size_t(lf - begin))) {
      const qsizetype at = static_cast<const char *>(cr) - d;
      if (at + 1 != lf || lf == n)
        next = at + 1; // a CR of its own ends the line; CRLF ends it together
      end = at;
    }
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
  if (line.isEmpty())
    return *this;
  const char *const d = line.data();
  const qsizetype n = line.size();
  // Eight bytes at a time: a byte equal to the separator becomes a set high bit of `hits` (exactly,
  // without carries between the bytes), so a line is scanned word by word, not byte by byte.
  constexpr quint64 ones = 0x0101010101010101ULL;
  constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
  const quint64 pattern = ones * quint8(separator);
  // The views are written into the kept buffer through a local pointer, its room checked once per
  // eight bytes (at most nine fields): no size kept up to date in memory for every field.
  QByteArrayView *out = fields_.data();
  qsizetype k = 0;
  auto room = [&](qsizetype more) {
    if (k + more > qsizetype(fields_.size())) {
      fields_.resize(std::max<std::size_t>(std::size_t(k + more), fields_.size() * 2));
      out = fields_.data();
    }
  };
  qsizetype begin = 0;
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    quint64 word;
    std::memcpy(&word, d + i, 8);
    word = qFromLittleEndian(word) ^ pattern;
    quint64 hits = ~(((word & low7) + low7) | word | low7);
    room(9);
    while (hits) {
      const qsizetype at = i + qCountTrailingZeroBits(hits) / 8;
      out[k++] = QByteArrayView(d + begin, at - begin);
      begin = at + 1;
      hits &= hits - 1;
    }
  }
  room(n - i + 1);
  for (; i < n; ++i)
    if (d[i] == separator) {
      out[k++] = QByteArrayView(d + begin, i - begin);
      begin = i + 1;
    }
  out[k++] = QByteArrayView(d + begin, n - begin);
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
