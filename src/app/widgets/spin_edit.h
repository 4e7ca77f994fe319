#pragma once

#include <QSpinBox>

namespace skalorin::app {

// A whole-number spin edit with a range and a value; the value is held inside the range.
class SpinEdit : public QSpinBox {
public:
  SpinEdit(const QString &name, int minValue, int maxValue, int value, QWidget *parent = nullptr)
      : QSpinBox(parent) {
    setObjectName(name);
    setRange(minValue, maxValue);
    setValue(value);
    setAccelerated(true);
  }
};

} // namespace skalorin::app
