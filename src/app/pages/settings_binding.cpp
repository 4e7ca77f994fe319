/*
 * Keeps a list of named properties, each with one function that reads it as text and one that puts
 * text back, and moves the whole list to and from a SettingsValues. The typed methods build these
 * entries through add, some of them by way of bounded. collect and apply walk the list in the
 * order of registration, so an entry that depends on another must be added after it. The functions
 * hold plain pointers, so the controls and variables must live as long as the binding is used.
 */
#include "app/pages/settings_binding.h"

#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <charconv>

namespace skalorin::app {

namespace {
const QString True = QStringLiteral("True");
const QString False = QStringLiteral("False");
// Joins a combo box's items into one text; an item that contains a line break would come back as
// two.
const QChar ItemSeparator = QLatin1Char('\n');
} // namespace

// The whole trimmed text must be the number: " 12 " gives 12, while "12a", "+5", an empty text and
// a number too large for qint64 fail. On failure *value is not touched.
bool SettingsBinding::parseInt(const QString &text, qint64 minValue, qint64 maxValue, qint64 *value) {
  const QByteArray bytes = text.trimmed().toLatin1();
  qint64 v = 0;
  const char *end = bytes.constData() + bytes.size();
  const auto result = std::from_chars(bytes.constData(), end, v);
  if (bytes.isEmpty() || result.ec != std::errc() || result.ptr != end || v < minValue || v > maxValue)
    return false;
  *value = v;
  return true;
}

void SettingsBinding::add(const QString &name, QObject *control, Read read, Write write) {
  entries_.push_back({name, control, std::move(read), std::move(write)});
}

void SettingsBinding::check(const QString &name, QAbstractButton *box) {
  add(
      name + QStringLiteral(".Checked"), box, [box] { return box->isChecked() ? True : False; },
      [box](const QString &t) {
        // Case does not matter, but any other word is refused instead of being taken as unchecked.
        if (t.compare(True, Qt::CaseInsensitive) != 0 && t.compare(False, Qt::CaseInsensitive) != 0)
          return false;
        box->setChecked(t.compare(True, Qt::CaseInsensitive) == 0);
        return true;
      });
}

void SettingsBinding::radio(const QString &name, RadioGroup *group) {
  add(
      name + QStringLiteral(".ItemIndex"), group, [group] { return QString::number(group->itemIndex()); },
      [group](const QString &t) {
        qint64 v = 0;
        // -1 stands for no choice and is accepted. The upper limit is taken from the group when
        // restoring, so its items must be set before.
        return parseInt(t, -1, group->count() - 1, &v) && group->setItemIndex(static_cast<int>(v));
      });
}

// The range is asked for at each write, not at registration, so limits changed by an earlier entry
// already count. A number outside is refused, not clamped: 12 for a range of 0 to 10 leaves the
// control unchanged.
void SettingsBinding::bounded(const QString &name, QObject *control, std::function<int()> get,
                              std::function<void(int)> set, std::function<std::pair<int, int>()> range) {
  add(
      name, control, [get] { return QString::number(get()); },
      [set, range](const QString &t) {
        qint64 v = 0;
        const auto [low, high] = range();
        if (!parseInt(t, low, high, &v))
          return false;
        set(static_cast<int>(v));
        return true;
      });
}

void SettingsBinding::spin(const QString &name, QSpinBox *spin) {
  bounded(
      name + QStringLiteral(".Value"), spin, [spin] { return spin->value(); },
      [spin](int v) { spin->setValue(v); }, [spin] { return std::pair(spin->minimum(), spin->maximum()); });
}

void SettingsBinding::track(const QString &name, QSlider *bar) {
  bounded(
      name + QStringLiteral(".Position"), bar, [bar] { return bar->value(); },
      [bar](int v) { bar->setValue(v); }, [bar] { return std::pair(bar->minimum(), bar->maximum()); });
}

void SettingsBinding::tab(const QString &name, QTabWidget *pages) {
  // Without pages the range is 0 to -1, which no number fits, so nothing is set.
  bounded(
      name + QStringLiteral(".TabIndex"), pages, [pages] { return pages->currentIndex(); },
      [pages](int v) { pages->setCurrentIndex(v); }, [pages] { return std::pair(0, pages->count() - 1); });
}

void SettingsBinding::color(const QString &name, ColorButton *button) {
  add(
      name + QStringLiteral(".ButtonColor"), button,
      [button] { return button->buttonColor().name(QColor::HexRgb).toUpper(); },
      [button](const QString &t) {
        // QColor would also take names such as "red"; the pattern admits only the # form with six
        // digits that the read function writes. Transparency is not stored.
        static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
        if (!rgb.match(t).hasMatch())
          return false;
        button->setButtonColor(QColor(t));
        return true;
      });
}

// The order of the three entries matters: the items come first because the index is checked
// against their count, and the text comes last so that it has the final word.
void SettingsBinding::combo(const QString &name, HistoryCombo *combo) {
  add(
      name + QStringLiteral(".Items"), combo, [combo] { return combo->items().join(ItemSeparator); },
      [combo](const QString &t) {
        // Splitting an empty text would give a list with one empty item, so the empty list is made
        // directly.
        combo->setItems(t.isEmpty() ? QStringList() : t.split(ItemSeparator));
        return true;
      });
  add(
      name + QStringLiteral(".ItemIndex"), combo, [combo] { return QString::number(combo->currentIndex()); },
      [combo](const QString &t) {
        qint64 v = 0;
        if (!parseInt(t, -1, combo->count() - 1, &v))
          return false;
        // Choosing an index can replace the text in the field, so the text is put back afterwards;
        // it need not match the chosen item.
        const QString keep = combo->text();
        combo->setCurrentIndex(static_cast<int>(v));
        combo->setText(keep);
        return true;
      });
  add(
      name + QStringLiteral(".Text"), combo, [combo] { return combo->text(); },
      [combo](const QString &t) {
        combo->setText(t);
        return true;
      });
}

// There is no control to silence here; apply then makes its QSignalBlocker with a null pointer,
// which Qt permits.
void SettingsBinding::text(const QString &name, QString *value) {
  add(
      name, nullptr, [value] { return *value; },
      [value](const QString &t) {
        *value = t;
        return true;
      });
}

model::SettingsValues SettingsBinding::collect() const {
  model::SettingsValues values;
  for (const Entry &e : entries_)
    values.insert(e.name, e.read());
  return values;
}

// A property without a stored value keeps its current state, and stored names that no entry has
// are ignored. The result of write is not looked at, so one refused text does not stop the entries
// after it.
void SettingsBinding::apply(const model::SettingsValues &values) const {
  for (const Entry &e : entries_) {
    const auto it = values.constFind(e.name);
    if (it == values.cend())
      continue;
    // A programmatic change never runs the handlers of a user's edit.
    const QSignalBlocker blocker(e.control);
    e.write(it.value());
  }
}

QStringList SettingsBinding::names() const {
  QStringList list;
  for (const Entry &e : entries_)
    list << e.name;
  return list;
}

} // namespace skalorin::app
