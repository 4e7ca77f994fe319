#pragma once

// Many short texts in one buffer: a track's time stamps or coordinates, one text a point, kept
// without an allocation for each of them; and short pieces appended to bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace skalorin::exporter {

// Appends pieces to bytes with one growth of the buffer: each QByteArray::append costs far more than
// copying a short piece, and a writer puts out several pieces a point.
inline void AppendBytes(QByteArray &out, std::initializer_list<QByteArrayView> pieces) {
  qsizetype size = 0;
  for (const QByteArrayView piece : pieces)
    size += piece.size();
  const qsizetype at = out.size();
  out.resize(at + size);
  char *p = out.data() + at;
  for (const QByteArrayView piece : pieces) {
    std::memcpy(p, piece.data(), std::size_t(piece.size()));
    p += piece.size();
  }
}

// Many short byte texts in one buffer (UTF-8), as TextRun keeps texts: half its memory for ASCII.
class ByteRun {
public:
  void reserve(qsizetype texts, qsizetype bytes) {
    ends_.reserve(std::size_t(texts));
    bytes_.reserve(std::size_t(bytes));
  }
  ByteRun &operator<<(QByteArrayView text) {
    append(text);
    endText();
    return *this;
  }
  // Appends a piece of the next text; endText() closes it.
  void append(QByteArrayView piece) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + std::size_t(piece.size()));
    std::memcpy(bytes_.data() + at, piece.data(), std::size_t(piece.size()));
  }
  void endText() { ends_.push_back(qsizetype(bytes_.size())); }

  qsizetype size() const { return qsizetype(ends_.size()); }
  bool isEmpty() const { return ends_.empty(); }
  QByteArrayView operator[](qsizetype i) const {
    const qsizetype begin = i == 0 ? 0 : ends_[std::size_t(i - 1)];
    return QByteArrayView(bytes_.data() + begin, ends_[std::size_t(i)] - begin);
  }
  QByteArrayView last() const { return (*this)[size() - 1]; }
  qsizetype bytes() const { return qsizetype(bytes_.size()); }

private:
  std::vector<char> bytes_;
  std::vector<qsizetype> ends_;
};

// Makes room in `bytes` for about `expected` bytes more, and a quarter beyond: a large buffer that
// has to grow past its room is copied, which for a moment takes its memory twice. Room that is not
// written takes no memory.
inline void ReserveDocument(QByteArray &bytes, qsizetype expected) {
  bytes.reserve(bytes.size() + expected + expected / 4 + 65536);
}

class TextRun {
public:
  void reserve(qsizetype texts, qsizetype characters) {
    ends_.reserve(std::size_t(texts));
    chars_.reserve(characters);
  }
  // Appends a whole text.
  TextRun &operator<<(QStringView text) {
    chars_.append(text);
    endText();
    return *this;
  }
  // The buffer the next text is appended to in pieces; endText() closes it.
  QString &next() { return chars_; }
  void endText() { ends_.push_back(chars_.size()); }

  qsizetype size() const { return qsizetype(ends_.size()); }
  bool isEmpty() const { return ends_.empty(); }
  QStringView operator[](qsizetype i) const {
    const qsizetype begin = i == 0 ? 0 : ends_[std::size_t(i - 1)];
    return QStringView(chars_).sliced(begin, ends_[std::size_t(i)] - begin);
  }
  QStringView last() const { return (*this)[size() - 1]; }
  // All characters of all texts, one after the other.
  qsizetype characters() const { return chars_.size(); }

private:
  QString chars_;
  std::vector<qsizetype> ends_;
};

} // namespace skalorin::exporter
