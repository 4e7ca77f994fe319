#pragma once

#include "model/line_list.h"

#include <QByteArrayView>

#include <cstdint>
#include <initializer_list>

// The few fields of a record that a reader needs, split by the rule of Fields (one separator, blanks
// do not split, empty fields count) in one pass over the line that counts every field but keeps the
// bounds of the wanted ones only.
namespace skalorin::model {

class FieldPicker {
public:
  FieldPicker() = default;
  explicit FieldPicker(std::initializer_list<int> wanted) { want(wanted); }

  // Adds fields to the wanted ones (negative numbers are ignored).
  void want(std::initializer_list<int> wanted);

  FieldPicker &split(QByteArrayView line, char separator = ',');

  // The number of fields of the line, as Fields counts them.
  qsizetype size() const { return wide_ ? all_.size() : count_; }
  // A wanted field; empty behind the line's last field and for a field that is not wanted.
  QByteArrayView at(qsizetype i) const {
    if (wide_)
      return all_.at(i);
    if (i < 0 || i >= count_ || i >= kKept || !((wanted_ >> i) & 1))
      return {};
    const qsizetype begin = i == 0 ? 0 : separator_[i - 1] + 1;
    const qsizetype end = i == count_ - 1 ? length_ : separator_[i];
    return QByteArrayView(line_ + begin, end - begin);
  }
  QByteArrayView operator[](qsizetype i) const { return at(i); }
  bool is(qsizetype i, QByteArrayView value) const { return i < size() && at(i) == value; }

private:
  // Separator j ends field j and begins field j + 1; the positions of the separators around wanted
  // fields 0 to 62 are kept. A wanted field beyond those makes the picker split every field.
  static constexpr int kKept = 63;
  std::uint64_t wanted_ = 0, around_ = 0;
  bool wide_ = false;
  Fields all_;
  const char *line_ = nullptr;
  qsizetype length_ = 0, count_ = 0;
  qsizetype separator_[kKept] = {};
};

} // namespace skalorin::model
