#pragma once

#include "model/line_list.h"
#include "model/sk_common.h"

#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <cstring>

// How the overview reads the record fields it needs, record after record, without text copies.
namespace skalorin::flightlog {

// Whether n bytes (at most 24) are the same, compared a word at a time: fields are short, and a
// call of memcmp costs more than the comparison.
inline bool SameBytes(const char *a, const char *b, qsizetype n) {
  auto word = [](const char *p, auto &w) {
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  std::uint64_t x = 0, y = 0;
  std::uint32_t u = 0, v = 0;
  if (n >= 8) {
    // The first, middle and last eight bytes (overlapping for fewer than 24).
    return word(a, x) == word(b, y) && word(a + (n - 8) / 2, x) == word(b + (n - 8) / 2, y) &&
           word(a + n - 8, x) == word(b + n - 8, y);
  }
  if (n >= 4)
    return word(a, u) == word(b, v) && word(a + n - 4, u) == word(b + n - 4, v);
  for (qsizetype i = 0; i < n; ++i)
    if (a[i] != b[i])
      return false;
  return true;
}

// Whether a field is exactly `text` (of at most 24 bytes), without a call of memcmp.
inline bool FieldIs(QByteArrayView field, QByteArrayView text) {
  return field.size() == text.size() && SameBytes(field.data(), text.data(), text.size());
}

// The last text read and its value: the records of a log repeat many of their fields.
template <typename Value> class TextMemo {
public:
  // The kept value when `text` is the text kept.
  bool same(QByteArrayView text) const {
    return text.size() == size_ && SameBytes(text.data(), text_.data(), size_);
  }
  // Keeps `text` (one too long to keep is never the same).
  void keep(QByteArrayView text, Value value) {
    value_ = value;
    const bool fits = text.size() <= qsizetype(text_.size());
    if (fits && !text.isEmpty()) // an empty view may have no data
      std::memcpy(text_.data(), text.data(), std::size_t(text.size()));
    size_ = fits ? text.size() : -1;
  }
  Value value() const { return value_; }

private:
  std::array<char, 24> text_{};
  qsizetype size_ = -1; // none kept
  Value value_{};
};

// A record split as model::Fields splits it, for the short records of a log: the separators of
// each 64 bytes are found as one mask and their places written one after another, without a test
// per field. A line of more than kMost fields is split by model::Fields.
class RecordFields {
public:
  RecordFields &split(QByteArrayView line, char separator = ',');

  static constexpr qsizetype kMost = 64;

  qsizetype size() const { return long_ ? many_.size() : count_; }
  // Field i; an empty view when i is out of range.
  QByteArrayView at(qsizetype i) const {
    if (long_)
      return many_.at(i);
    if (i < 0 || i >= count_)
      return {};
    const qsizetype b = ends_[std::size_t(i)] + 1;
    return QByteArrayView(line_ + b, ends_[std::size_t(i) + 1] - b);
  }
  QByteArrayView operator[](qsizetype i) const { return at(i); }

private:
  const char *line_ = nullptr;
  qsizetype count_ = 0;
  // Slot 0 holds -1, slot k + 1 the end of field k; room for a chunk's 64 separators beyond kMost.
  std::array<qsizetype, kMost + 66> ends_{};
  bool long_ = false;
  model::Fields many_;
};

// Record times as ZeitToDT reads them by `selector`. A record with the stamp of the one before
// (several records a second) gets that value again without a new reading; a ground-station stamp
// keeps the day of the one before.
class StampReader {
public:
  explicit StampReader(int selector, bool androidUtc = false);
  double read(QByteArrayView text);

private:
  double groundStation(QByteArrayView text);

  int selector_;
  bool androidUtc_;
  bool memo_, groundStation_;
  TextMemo<double> last_;
  TextMemo<double> day_; // the date part of the last ground-station stamp and its day
  // The stamp's text up to its milliseconds ("yyyymmdd hh:nn:ss:") when it was a valid one: its day
  // and the milliseconds of the day to its second (-1: an invalid date or time).
  struct Second {
    double day;
    int msecs;
  };
  TextMemo<Second> second_;
};

// Fields read by `Read` (a function of the field's text); a text like the one before gives its
// value again.
template <typename Value, Value (*Read)(QByteArrayView)> class MemoReader {
public:
  Value read(QByteArrayView text) {
    if (last_.same(text))
      return last_.value();
    const Value v = Read(text);
    last_.keep(text, v);
    return v;
  }

private:
  TextMemo<Value> last_;
};

// Numbers as StrToFloatN reads them.
using NumberReader = MemoReader<double, sk_common::StrToFloatN>;

// A Breeze coordinate field as BrCoordToFloat reads it (an integer of 1e-7 degrees: "-123456" is
// -0.0123456). The usual form, a sign and up to 12 digits, is worked out directly.
double BreezeCoordinate(QByteArrayView field);

// Whether a field is "true" in any letter case, blanks around it allowed.
bool IsTrue(QByteArrayView field);

} // namespace skalorin::flightlog
