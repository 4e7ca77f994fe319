#pragma once

#include <QSpinBox>

#include <algorithm>

namespace skalorin::app {

// A whole-number spin edit with a range and a value; the value is held inside the range.
class SpinEdit : public QSpinBox {
public:
  SpinEdit(const QString &name, int minValue, int maxValue, int value, QWidget *parent = nullptr)
      : QSpinBox(parent), chosen_(value) {
    setObjectName(name);
    setRange(minValue, maxValue);
    setValue(value);
    setAccelerated(true);
    connect(this, &QSpinBox::valueChanged, this, [this](int v) {
      if (!fitting_)
        chosen_ = v;
    });
  }

  // A maximum that follows the data shown: a smaller one holds the value below it for now, and the
  // value chosen last (by the user or the program) comes back as far as the next maximum allows.
  void setDataMaximum(int maximum) {
    fitting_ = true;
    setMaximum(std::max(minimum(), maximum));
    setValue(std::clamp(chosen_, minimum(), this->maximum()));
    fitting_ = false;
  }
  int chosenValue() const { return chosen_; }

private:
  int chosen_;
  bool fitting_ = false;
};

} // namespace skalorin::app
