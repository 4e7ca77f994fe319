#pragma once

// The leading fields of a record line by the rule of model::Fields, located in one pass that stops
// behind the last field the reader needs: a height profile reads a dozen of the first twenty-odd
// fields of every record and needs nothing behind them.

#include <QByteArrayView>

#include <vector>

namespace skalorin::charts {

class LeadingFields {
public:
  // Locates fields 0 to `last` of the line (fields further on are not looked for).
  void locate(QByteArrayView line, char separator, qsizetype last);

  // The number of fields as Fields counts them, but no more than last + 2: enough to tell whether
  // the line has any given field up to one behind the last one located.
  qsizetype size() const { return count_; }
  // Field i (at most `last`); an empty view when the line has none (Fields::at).
  QByteArrayView at(qsizetype i) const {
    if (i < 0 || i >= count_)
      return {};
    const qsizetype begin = ends_[std::size_t(i)] + 1;
    const qsizetype end = i + 1 <= found_ ? ends_[std::size_t(i) + 1] : length_;
    return QByteArrayView(line_ + begin, end - begin);
  }
  QByteArrayView operator[](qsizetype i) const { return at(i); }
  bool is(qsizetype i, QByteArrayView value) const { return at(i) == value; }

private:
  const char *line_ = nullptr;
  qsizetype length_ = 0;
  qsizetype count_ = 0; // fields, at most last + 2
  qsizetype found_ = 0; // separators located
  // Slot 0 holds -1, slot k the place of separator k; grown ahead of the separators found, so that
  // a block's separators are stored without size checks.
  std::vector<qsizetype> ends_;
};

} // namespace skalorin::charts
