#pragma once

#include "model/settings_file.h"

#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QObject;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace skalorin::app {

class ColorButton;
class HistoryCombo;
class RadioGroup;

// The stored properties of the window: each one a name, how to read it from its control and how to
// put a stored text back. A stored text that does not fit the control (not a number, out of range)
// leaves the control as it is. Restoring sends no signals of the controls.
class SettingsBinding {
public:
  using Read = std::function<QString()>;
  using Write = std::function<bool(const QString &)>;

  void add(const QString &name, QObject *control, Read read, Write write);
  // A whole number held inside the range that the control gives at the time of restoring.
  void bounded(const QString &name, QObject *control, std::function<int()> get, std::function<void(int)> set,
               std::function<std::pair<int, int>()> range);
  void check(const QString &name, QAbstractButton *box);
  void radio(const QString &name, RadioGroup *group);
  void spin(const QString &name, QSpinBox *spin);
  void track(const QString &name, QSlider *bar);
  void tab(const QString &name, QTabWidget *pages);
  void color(const QString &name, ColorButton *button);
  // ItemIndex, Items and Text of a combo box with history (three properties, restored in this order).
  void combo(const QString &name, HistoryCombo *combo);
  void text(const QString &name, QString *value);
  template <class Int> void integer(const QString &name, Int *value, qint64 minValue, qint64 maxValue) {
    add(
        name, nullptr, [value] { return QString::number(*value); },
        [value, minValue, maxValue](const QString &t) {
          qint64 v = 0;
          if (!parseInt(t, minValue, maxValue, &v))
            return false;
          *value = static_cast<Int>(v);
          return true;
        });
  }

  model::SettingsValues collect() const;
  void apply(const model::SettingsValues &values) const;
  std::size_t size() const { return entries_.size(); }
  QStringList names() const;

  // Reads a whole number in [minValue, maxValue] written without locale; false otherwise.
  static bool parseInt(const QString &text, qint64 minValue, qint64 maxValue, qint64 *value);

private:
  struct Entry {
    QString name;
    QObject *control;
    Read read;
    Write write;
  };
  std::vector<Entry> entries_;
};

} // namespace skalorin::app
