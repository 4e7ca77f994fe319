#pragma once

#include "app/busy_cursor.h"
#include "app/widgets/history_combo.h"
#include "flightlog/history.h"
#include "model/log_context.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QWidget>

#include <functional>

// Small pieces that several of the main window's files share.
namespace skalorin::app {

class TForm1;

// The settings the core readers take, as the controls show them now.
model::LogSettings CurrentSettings(const TForm1 &f);

// The history rule applied to the text of a combo box.
inline void PushHistory(HistoryCombo *combo, const QString &entry, int limit) {
  QStringList items = combo->items();
  flightlog::AddToHistory(items, entry, limit);
  const QSignalBlocker block(combo);
  combo->setItems(items);
}

inline void PushHistory(HistoryCombo *combo, int limit) {
  PushHistory(combo, combo->text(), limit);
}

// A text put into a combo box by the program: no handler of the user's edits runs.
inline void SetText(HistoryCombo *combo, const QString &text) {
  const QSignalBlocker block(combo);
  combo->setText(text);
}

// Runs a function on every event of one type that reaches a widget; the event goes on as before.
class EventWatcher : public QObject {
public:
  EventWatcher(QWidget *watched, QEvent::Type type, std::function<void()> run)
      : QObject(watched), type_(type), run_(std::move(run)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == type_)
      run_();
    return false;
  }

private:
  QEvent::Type type_;
  std::function<void()> run_;
};

} // namespace skalorin::app
