#pragma once

// A text log as the readers see it: the whole file as byte lines, and the strict field splitter.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <iterator>
#include <memory>
#include <vector>

class QFile;

namespace skalorin::model {

// The whole file as byte lines. LF, CRLF and CR each end a line; a final line end adds no empty
// line. The bytes are kept as read: lineWithEnd() gives a line with its own line end, so a file
// rewritten from some of its lines keeps every byte of them, and eol() is the file's line-ending
// style for lines that are added.
class LineList {
public:
  LineList() = default;
  explicit LineList(QByteArray bytes);

  // Reads the whole file; false (and an empty list) when it cannot be read.
  bool load(const QString &path);
  // Maps the file instead of copying it, for a reader that goes through it once from the start: the
  // bytes stay the file system's, and releaseBefore() gives back the pages that reader has passed,
  // so that it holds little more than the line index whatever the size of the file. The same lines
  // as load(); false (and an empty list) when the file cannot be read.
  bool map(const QString &path);
  // Gives back the memory of the lines before line i of a mapped file (they are read again from the
  // file, should they be asked for). Nothing for a list that is not mapped.
  void releaseBefore(qsizetype i);

  qsizetype size() const { return qsizetype(begins_.size()); }
  bool isEmpty() const { return begins_.empty(); }
  // Line i without its line end; empty when i is out of range.
  QByteArrayView line(qsizetype i) const;
  QByteArrayView operator[](qsizetype i) const { return line(i); }
  // Line i with its line end as in the file (the last line may have none).
  QByteArrayView lineWithEnd(qsizetype i) const;
  // Line i as text (UTF-8).
  QString text(qsizetype i) const { return QString::fromUtf8(line(i)); }

  // Line end of the first line that has one ("\n" for a file without any line end).
  QByteArrayView eol() const;
  // Whether the last line ends with a line end.
  bool endsWithEol() const;

  const QByteArray &bytes() const { return bytes_; }

  // The given lines joined as a file in this file's style: each kept line with its own line end;
  // the last one written gets one when the file's last line had one.
  QByteArray joined(const std::vector<qsizetype> &rows) const;

private:
  // Where line i ends with its line end: where the next one begins, the last one at the end.
  qsizetype endWithEol(qsizetype i) const {
    return i + 1 < size() ? begins_[std::size_t(i + 1)] : bytes_.size();
  }
  void index(bool releasing = false);
  void release(qsizetype upTo);

  QByteArray bytes_;
  std::shared_ptr<QFile> mapped_; // the file whose mapping bytes_ shows, while mapped
  // Nine bytes a line: where it begins and the length of its line end (0, 1 or 2; only the last
  // line can have none). A long log's index stays small beside its bytes.
  std::vector<qsizetype> begins_;
  std::vector<quint8> eols_;
};

// Splits a line at one separator character: blanks do not split, empty fields count, no quoting.
// An empty line has no fields. The fields are views into the line, which must outlive them; one
// Fields can be reused line after line without allocating again.
class Fields {
public:
  Fields() = default;
  explicit Fields(QByteArrayView line, char separator = ',') { split(line, separator); }

  Fields &split(QByteArrayView line, char separator = ',');

  qsizetype size() const { return count_; }
  bool has(qsizetype i) const { return i >= 0 && i < size(); }
  // Field i; an empty view when i is out of range.
  QByteArrayView at(qsizetype i) const { return has(i) ? field(i) : QByteArrayView(); }
  QByteArrayView operator[](qsizetype i) const { return at(i); }
  // Field i as text (UTF-8); empty when out of range.
  QString text(qsizetype i) const { return QString::fromUtf8(at(i)); }
  // Whether field i is exactly `value`.
  bool is(qsizetype i, QByteArrayView value) const { return has(i) && at(i) == value; }

  QStringList toStringList() const;

  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = QByteArrayView;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = QByteArrayView;
    const_iterator() = default;
    const_iterator(const Fields *fields, qsizetype i) : fields_(fields), i_(i) {}
    QByteArrayView operator*() const { return fields_->field(i_); }
    const_iterator &operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++i_;
      return old;
    }
    friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.i_ == b.i_; }

  private:
    const Fields *fields_ = nullptr;
    qsizetype i_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, count_}; }

private:
  QByteArrayView field(qsizetype i) const {
    const qsizetype b = ends_[std::size_t(i)] + 1;
    return QByteArrayView(line_ + b, ends_[std::size_t(i) + 1] - b);
  }

  // Where each field ends in the line (its separator or the line end), behind a -1 for the start of
  // field 0. Grown ahead of the fields found and never shrunk, so that a split stores without size
  // checks and one Fields reused line after line does not allocate again.
  const char *line_ = nullptr;
  std::vector<qsizetype> ends_;
  qsizetype count_ = 0;
};

// Field texts of a text line split by the same rule (for headers and table cells).
QStringList SplitFields(QStringView line, QChar separator = u',');

// A field as trimmed bytes (blanks, tabs and line-end characters removed at both ends).
QByteArrayView Trimmed(QByteArrayView field);

} // namespace skalorin::model
