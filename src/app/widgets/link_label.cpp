/*
 * Draws a text link through the label's own font and palette and turns a left button release into
 * clicked(). Hovering changes only the bold flag, so underline and colour stay.
 */
#include "app/widgets/link_label.h"

#include <QMouseEvent>

namespace skalorin::app {

LinkLabel::LinkLabel(const QString &name, const QString &caption, QWidget *parent) : QLabel(caption, parent) {
  setObjectName(name);
  setCursor(Qt::PointingHandCursor);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  setTextColor(QColor(0x00, 0x00, 0x80));
}

void LinkLabel::setVisited() {
  visited_ = true;
  setTextColor(QColor(0x80, 0x00, 0x80));
}

void LinkLabel::setTextColor(const QColor &color) {
  // Only this one role changes; the palette's other colours are kept.
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}

void LinkLabel::setBold(bool on) {
  QFont f = font();
  f.setBold(on);
  setFont(f);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
  // A release after the mouse was dragged off the label is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent *event) {
  setBold(true);
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event) {
  setBold(false);
  QLabel::leaveEvent(event);
}

} // namespace skalorin::app
