#pragma once

// Many short texts in one buffer: a track's time stamps or coordinates, one text a point, kept
// without an allocation for each of them.

#include <QString>
#include <QStringView>
#include <vector>

namespace skalorin::exporter {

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
