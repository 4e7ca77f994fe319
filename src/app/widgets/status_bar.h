#pragma once

#include "app/widgets/elided_label.h"

#include <QStatusBar>

namespace skalorin::app {

// The window's status bar: six text panels (at least 80, 80, 100, 130, 130, 120 pixels wide; the first
// five grow to fit their texts, the last one takes the remaining width and elides a longer message). Panel 5
// holds the current message. doubleClicked() is sent for a double click anywhere on the bar.
class StatusBar : public QStatusBar {
  Q_OBJECT
public:
  static constexpr int PanelCount = 6;
  explicit StatusBar(const QString &name, QWidget *parent = nullptr);

  QString panelText(int index) const;
  void setPanelText(int index, const QString &text);
  ElidedLabel *panel(int index) const;

  // 1 while panels 3 and 4 show the limits of a marked range, 0 otherwise.
  int Tag = 0;

signals:
  void doubleClicked();

protected:
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QList<ElidedLabel *> panels_;
};

} // namespace skalorin::app
