#include "app/widgets/status_bar.h"

#include <QEvent>
#include <QLabel>

namespace skalorin::app {

StatusBar::StatusBar(const QString &name, QWidget *parent) : QStatusBar(parent) {
  setObjectName(name);
  setSizeGripEnabled(true);
  // Permanent panels: a passing status tip of a menu never hides them.
  static constexpr int widths[PanelCount] = {80, 80, 100, 130, 130, 120};
  for (int i = 0; i < PanelCount; ++i) {
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("%1Panel%2").arg(name).arg(i));
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    label->installEventFilter(this);
    if (i + 1 < PanelCount) {
      label->setFixedWidth(widths[i]);
      addPermanentWidget(label);
    } else {
      label->setMinimumWidth(widths[i]);
      addPermanentWidget(label, 1);
    }
    panels_ << label;
  }
}

QLabel *StatusBar::panel(int index) const {
  return panels_.value(index);
}

QString StatusBar::panelText(int index) const {
  const QLabel *label = panels_.value(index);
  return label ? label->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text) {
  if (QLabel *label = panels_.value(index)) {
    label->setText(text);
    // A long message stays readable in its tool tip when it does not fit the panel.
    label->setToolTip(text);
  }
}

void StatusBar::mouseDoubleClickEvent(QMouseEvent *) {
  emit doubleClicked();
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    emit doubleClicked();
    return true;
  }
  return QStatusBar::eventFilter(watched, event);
}

} // namespace skalorin::app
