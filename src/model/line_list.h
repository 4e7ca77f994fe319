#pragma once

// A text log as the readers see it: the whole file as byte lines, and the strict field splitter.

#include "model/bit_scan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace skalorin::model {

// Where the separators lie in the lines of the block a file is being read in: one bit a byte, bit j
// of bits[k] for byte base + 64 k + j of the file, for the bytes from base to the end of the block.
// A reader finds the fields of those lines from them without reading the lines' bytes again. Four
// words behind the word of the last byte may be read (they hold no marks of those lines).
struct SeparatorMarks {
  const quint64 *bits = nullptr;
  qsizetype base = 0;
};

// The whole file as byte lines. LF, CRLF and CR each end a line; a final line end adds no empty
// line. The bytes are kept as read: lineWithEnd() gives a line with its own line end, so a file
// rewritten from some of its lines keeps every byte of them, and eol() is the file's line-ending
// style for lines that are added.
class LineList {
public:
  LineList() = default;
  explicit LineList(QByteArray bytes);

  // Reads the whole regular file into one buffer of its size; false (and an empty list) when it is
  // no regular file or cannot be read. A file shortened while it is read gives the lines read so far
  // (see shortened()).
  bool load(const QString &path);
  // Called while a file is read block by block, for the lines [first, end) just indexed: their
  // bytes are still in the processor's cache, and the list gives lines 0 to end - 1 already.
  using LinesRead = std::function<void(qsizetype first, qsizetype end)>;
  // The same as load(), with onLines called for every block of lines in order, so that a reader's
  // work on each line is done in the one pass that reads and indexes it.
  bool load(const QString &path, const LinesRead &onLines);
  // The same, and the one walk over each block that finds its line ends marks the bytes equal to
  // `separator` too: onLines gets the marks of its lines (valid during the call only).
  using MarkedLinesRead = std::function<void(qsizetype first, qsizetype end, const SeparatorMarks &marks)>;
  bool load(const QString &path, char separator, const MarkedLinesRead &onLines);
  // Opens the file for a reader that goes through it from the start (and may look at its last lines):
  // the lines are indexed in one pass and read again through a window of about a megabyte when they
  // are asked for, so the list holds its line index and two windows whatever the size of the file. A
  // view of a line stays valid until two more windows have been read (lines outside both asked for
  // twice) or releaseBefore() gives its window back; a line
  // longer than kStreamedLineMax is given cut to that length. The same lines as load() otherwise;
  // false (and an empty list) when it is no regular file or cannot be read. A file shortened
  // meanwhile loses the lines behind its new end: size() shrinks, and shortened() says so. Copies
  // of a streamed list share its windows: a streamed list is for one thread.
  bool stream(const QString &path);
  // The same as stream(), for a reader that goes through the file once: the file is read block by
  // block (about 128 KiB, not the whole file) before this returns, and the one walk over each block
  // that indexes its lines marks the bytes equal to `separator` too. onLines gets each block's new
  // lines [first, end) with their marks while the block is in memory (the marks, and views of those
  // lines, valid during the call; lines before `first` are read through a window when asked for).
  // Afterwards the list is the streamed list stream() gives.
  bool stream(const QString &path, char separator, const MarkedLinesRead &onLines);
  // Gives back the window of a streamed list that lies wholly before line i (with the views into
  // it). Nothing otherwise.
  void releaseBefore(qsizetype i);
  // Whether the file ended before the size it had when it was opened (lines behind are gone).
  bool shortened() const { return shortened_; }

  static constexpr qsizetype kStreamedLineMax = 1 << 20;

  qsizetype size() const { return qsizetype(begins_.size()); }
  bool isEmpty() const { return begins_.empty(); }
  // Line i without its line end; empty when i is out of range.
  QByteArrayView line(qsizetype i) const {
    if (stream_ || i < 0 || i >= size()) {
      if (block_ && i >= 0 && i < size()) { // the block a marked stream walks holds its newest lines
        const qsizetype begin = begins_[std::size_t(i)], end = endWithEol(i) - eols_[std::size_t(i)];
        if (begin >= blockBegin_ && end <= blockEnd_ && end - begin <= kStreamedLineMax)
          return QByteArrayView(block_ + (begin - blockBegin_), end - begin);
      }
      return streamedLine(i);
    }
    const qsizetype begin = begins_[std::size_t(i)];
    return QByteArrayView(bytes_.constData() + begin, endWithEol(i) - eols_[std::size_t(i)] - begin);
  }
  // Where line i begins in the file (0 when i is out of range).
  qsizetype offset(qsizetype i) const { return i >= 0 && i < size() ? begins_[std::size_t(i)] : 0; }
  QByteArrayView operator[](qsizetype i) const { return line(i); }
  // Line i with its line end as in the file (the last line may have none).
  QByteArrayView lineWithEnd(qsizetype i) const;
  // Line i as text (UTF-8).
  QString text(qsizetype i) const { return QString::fromUtf8(line(i)); }

  // Line end of the first line that has one ("\n" for a file without any line end).
  QByteArrayView eol() const;
  // Whether the last line ends with a line end.
  bool endsWithEol() const;

  // The file's bytes as loaded (empty for a streamed list).
  const QByteArray &bytes() const { return bytes_; }

  // The given lines joined as a file in this file's style: each kept line with its own line end;
  // the last one written gets one when the file's last line had one.
  QByteArray joined(const std::vector<qsizetype> &rows) const;

private:
  struct Stream;
  class Indexer;
  template <typename Progress>
  bool readBlocks(const QString &path, Indexer &indexer, const Progress &progress);

  // Where line i ends with its line end: where the next one begins, the last one at the end.
  qsizetype endWithEol(qsizetype i) const { return i + 1 < size() ? begins_[std::size_t(i + 1)] : length_; }
  QByteArrayView streamedLine(qsizetype i) const;
  void index();
  void indexStream();
  void addLine(qsizetype begin, int eolLength) {
    begins_.push_back(begin);
    eols_.push_back(quint8(eolLength));
  }
  // The bytes [begin, begin + n) of a streamed file, read into a window when needed; nullptr when the
  // file no longer holds them.
  const char *streamed(qsizetype begin, qsizetype n) const;
  // The bytes [begin, begin + n) of the file, from the buffer or the stream's window (a streamed
  // piece is cut to kStreamedLineMax; empty when the file no longer holds it).
  QByteArrayView piece(qsizetype begin, qsizetype n) const;
  // Drops the lines that do not end before byte `end` (the file was found shortened there).
  void shortenTo(qsizetype end) const;

  QByteArray bytes_; // the file's bytes (empty for a streamed file)
  std::shared_ptr<Stream> stream_;
  // Nine bytes a line: where it begins and the length of its line end (0, 1 or 2; only the last
  // line can have none). A long log's index stays small beside its bytes. Mutable because a streamed
  // file found shortened while a line is read loses the lines behind its end.
  mutable std::vector<qsizetype> begins_;
  mutable std::vector<quint8> eols_;
  // While stream() with a separator walks a block: its bytes and the part of the file they are.
  const char *block_ = nullptr;
  qsizetype blockBegin_ = 0, blockEnd_ = 0;
  mutable qsizetype length_ = 0; // bytes covered by the lines
  mutable bool shortened_ = false;
};

// Splits a line at one separator character: blanks do not split, empty fields count, no quoting.
// An empty line has no fields. A line has at most kMaxFields fields: the last one holds the rest of
// a longer line, so that an absurd line costs no more than a few hundred kilobytes to split. The fields are
// views into the line, which must outlive them; one Fields can be reused line after line without allocating
// again.
class Fields {
public:
  Fields() = default;
  explicit Fields(QByteArrayView line, char separator = ',') { split(line, separator); }

  Fields &split(QByteArrayView line, char separator = ',');

  static constexpr qsizetype kMaxFields = 1 << 15;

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

// A few fields of a line by the rule of Fields, found on demand: the separators are counted sixteen
// bytes at a time and only the wanted fields are located, so that a reader that needs four fields
// of a line of twenty does not split all of them. Fields asked for in rising order cost one walk
// over the line. The fields are views into the line, which must outlive them.
class FieldPicker {
public:
  FieldPicker() = default;
  FieldPicker(QByteArrayView line, char separator = ',') { reset(line, separator); }
  void reset(QByteArrayView line, char separator = ',');

  // Whether the line has field i (Fields::has).
  bool has(qsizetype i);
  // Field i; an empty view when the line has none (Fields::at).
  QByteArrayView at(qsizetype i);

private:
  // Where separator n (counted from 1) is; -1 when the line has fewer.
  qsizetype separator(qsizetype n);

  QByteArrayView line_;
  char separator_ = ',';
  qsizetype block_ = 0;  // the block the walk stands at
  qsizetype before_ = 0; // separators before it
};

// The fields of a line by the rule of Fields, found from the separator marks of the block it was read
// in (LineList::load with a separator) instead of its bytes: the same fields as FieldPicker, asked for
// in rising order for one walk over the marks. A line whose marks are not at hand (it begins before
// their base, or there are none) is read from its bytes.
class MarkedFields {
public:
  MarkedFields();
  // Line `line` of the file, beginning at byte `begin`.
  void reset(const SeparatorMarks &marks, qsizetype begin, QByteArrayView line, char separator = ',');

  bool has(qsizetype i);
  QByteArrayView at(qsizetype i);
  // Fields wanted[0..count) into out[0..count) in one walk (fastest in rising order); a field the line
  // lacks is a null view (an empty field is not). Gives how many of them the line has.
  int pick(const qsizetype *wanted, int count, QByteArrayView *out);

private:
  bool wordInstructions_;         // the processor counts and selects bits of a word in an instruction
  const quint64 *bits_ = nullptr; // nullptr: the line's bytes are read
  qsizetype first_ = 0;           // bit of the line's first byte
  QByteArrayView line_;
  FieldPicker bytes_;
};

// The fields of a line of at most 64 * Words bytes by the rule of Fields, from the separator marks of
// the block it was read in, held in Words words from the line's first byte on: counting its fields is
// a few instructions, and finding one is a selection in one of the words, without a loop or a branch
// on where the line lies. For a reader that looks at a few fields of each of many lines; Bits are
// the bit operations (bits::PortableBits, or bits::WordInstructionBits in a loop built for them, see
// bits::WithFastestBits).
template <class Bits, int Words> class MarkedLine {
public:
  static constexpr qsizetype kMaxLength = 64 * Words;
  // Whether the marks hold line `line` beginning at byte `begin` of the file, and it is short enough.
  static bool fits(const SeparatorMarks &marks, qsizetype begin, QByteArrayView line) {
    return marks.bits && begin >= marks.base && line.size() <= kMaxLength;
  }
  // The line, when fits(): the marks have Words words behind their last line for the words read here.
  MarkedLine(const SeparatorMarks &marks, qsizetype begin, QByteArrayView line) : line_(line) {
    const qsizetype first = begin - marks.base;
    const quint64 *w = marks.bits + first / 64;
    const int shift = int(first % 64);
    int separators = 0;
    for (int j = 0; j < Words; ++j) {
      const quint64 word = (w[j] >> shift) | ((w[j + 1] << 1) << (63 - shift));
      words_[j] = Bits::low(word, qMax<qsizetype>(0, line.size() - 64 * j)); // without the next lines'
      before_[j] = separators;
      separators += Bits::count(words_[j]);
    }
    separators_ = separators;
  }

  qsizetype size() const { return line_.isEmpty() ? 0 : separators_ + 1; }
  bool has(qsizetype i) const { return i >= 0 && i < size(); }
  // Field i; a null view when the line has none (Fields::at, and an empty field is not null).
  QByteArrayView at(qsizetype i) const {
    if (!has(i))
      return {};
    const qsizetype begin = i == 0 ? 0 : separator(int(i)) + 1;
    const qsizetype end = i == separators_ ? line_.size() : separator(int(i) + 1);
    return QByteArrayView(line_.data() + begin, end - begin);
  }

  // Fields columns[0..count) into out[0..count) (a null view for one the line lacks, as at()): a
  // field right behind the one picked before it begins at that one's end, so that a run of
  // neighbouring columns costs one selection a field.
  void pick(const qsizetype *columns, int count, QByteArrayView *out) const {
    qsizetype behind = -1, behindBegin = 0; // the column behind the field picked last, where it begins
    for (int s = 0; s < count; ++s) {
      const qsizetype i = columns[s];
      if (!has(i)) {
        out[s] = {};
        continue;
      }
      const qsizetype begin = i == behind ? behindBegin : i == 0 ? 0 : separator(int(i)) + 1;
      const qsizetype end = i == separators_ ? line_.size() : separator(int(i) + 1);
      out[s] = QByteArrayView(line_.data() + begin, end - begin);
      behind = i + 1;
      behindBegin = end + 1;
    }
  }

  // Whether field i is exactly `value`, which holds no `separator` (the line's): the field's begin
  // is found, and its bytes compared.
  bool is(qsizetype i, QByteArrayView value, char separator) const {
    if (!has(i))
      return false;
    const qsizetype begin = i == 0 ? 0 : this->separator(int(i)) + 1, end = begin + value.size();
    return end <= line_.size() && (end == line_.size() || line_[end] == separator) &&
           std::memcmp(line_.data() + begin, value.data(), std::size_t(value.size())) == 0;
  }

private:
  // Where separator n (1 <= n <= separators_) lies in the line.
  qsizetype separator(int n) const {
    if constexpr (Words == 2) { // the word chosen in registers
      const bool high = before_[1] < n;
      return (high ? 64 : 0) + Bits::select(high ? words_[1] : words_[0], n - 1 - (high ? before_[1] : 0));
    } else {
      int j = 0;
      for (int t = 1; t < Words; ++t)
        j += before_[t] < n;
      return 64 * j + Bits::select(words_[j], n - 1 - before_[j]);
    }
  }

  QByteArrayView line_;
  quint64 words_[Words];
  int before_[Words]; // separators in the words before each
  int separators_ = 0;
};

// Calls use(fields) with the record's fields from its separator marks (a MarkedLine of two or
// four words); false, without the call, when the marks do not hold the record or it is longer.
template <class Bits, class Use>
bool WithMarkedLine(const SeparatorMarks &marks, qsizetype begin, QByteArrayView line, const Use &use) {
  using Short = MarkedLine<Bits, 2>;
  using Long = MarkedLine<Bits, 4>;
  if (!Long::fits(marks, begin, line))
    return false;
  if (line.size() <= Short::kMaxLength)
    use(Short(marks, begin, line));
  else
    use(Long(marks, begin, line));
  return true;
}

// Field texts of a text line split by the same rule (for headers and table cells).
QStringList SplitFields(QStringView line, QChar separator = u',');

// A field as trimmed bytes (blanks, tabs and line-end characters removed at both ends). The usual
// field has none at either end and is given back as it is, without a call.
QByteArrayView TrimmedEnds(QByteArrayView field);
inline QByteArrayView Trimmed(QByteArrayView field) {
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  return field.isEmpty() || (!blank(field.front()) && !blank(field.back())) ? field : TrimmedEnds(field);
}

} // namespace skalorin::model
