#include "model/line_list.h"

#include <QFile>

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

void LineList::index() {
  lines_.clear();
  const char *d = bytes_.constData();
  const qsizetype n = bytes_.size();
  lines_.reserve(std::size_t(n / 64 + 1));
  qsizetype begin = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char c = d[i];
    if (c != '\n' && c != '\r')
      continue;
    qsizetype next = i + 1;
    if (c == '\r' && next < n && d[next] == '\n')
      ++next;
    lines_.push_back({begin, i, next});
    begin = next;
    i = next - 1;
  }
  if (begin < n)
    lines_.push_back({begin, n, n});
}

QByteArrayView LineList::line(qsizetype i) const {
  if (i < 0 || i >= size())
    return {};
  const Span &s = lines_[std::size_t(i)];
  return QByteArrayView(bytes_.constData() + s.begin, s.end - s.begin);
}

QByteArrayView LineList::lineWithEnd(qsizetype i) const {
  if (i < 0 || i >= size())
    return {};
  const Span &s = lines_[std::size_t(i)];
  return QByteArrayView(bytes_.constData() + s.begin, s.endWithEol - s.begin);
}

QByteArrayView LineList::eol() const {
  for (const Span &s : lines_)
    if (s.endWithEol > s.end)
      return QByteArrayView(bytes_.constData() + s.end, s.endWithEol - s.end);
  return "\n";
}

bool LineList::endsWithEol() const {
  return !lines_.empty() && lines_.back().endWithEol > lines_.back().end;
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
  fields_.clear();
  if (line.isEmpty())
    return *this;
  const char *d = line.data();
  const qsizetype n = line.size();
  qsizetype begin = 0;
  for (qsizetype i = 0; i < n; ++i) {
    if (d[i] == separator) {
      fields_.emplace_back(d + begin, i - begin);
      begin = i + 1;
    }
  }
  fields_.emplace_back(d + begin, n - begin);
  return *this;
}

QStringList Fields::toStringList() const {
  QStringList out;
  out.reserve(size());
  for (QByteArrayView f : fields_)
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
