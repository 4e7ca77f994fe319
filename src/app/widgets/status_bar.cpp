#include "app/widgets/status_bar.h"

#include "app/widgets/elided_label.h"

#include <QEvent>

namespace skalorin::app {

StatusBar::StatusBar(const QString &name, QWidget *parent) : QStatusBar(parent) {
  setObjectName(name);
  setSizeGripEnabled(true);
  // Permanent panels: a passing status tip of a menu never hides them. Panels 0 to 4 keep their
  // widths as a minimum and grow to fit their texts; the message panel takes the remaining width
  // and elides what does not fit, with the whole message as its tool tip.
  static constexpr int widths[PanelCount] = {80, 80, 100, 130, 130, 120};
  for (int i = 0; i < PanelCount; ++i) {
    auto *label = new ElidedLabel(this);
    label->setObjectName(QStringLiteral("%1Panel%2").arg(name).arg(i));
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    label->setPreferredWidth(widths[i]);
    label->installEventFilter(this);
    if (i + 1 < PanelCount) {
      label->setGrowsWithText(true);
      addPermanentWidget(label);
    } else {
      label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
      addPermanentWidget(label, 1);
    }
    panels_ << label;
  }
}

ElidedLabel *StatusBar::panel(int index) const {
  return panels_.value(index);
}

QString StatusBar::panelText(int index) const {
  const ElidedLabel *label = panels_.value(index);
  return label ? label->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text) {
  if (ElidedLabel *label = panels_.value(index)) {
    label->setText(text);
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
