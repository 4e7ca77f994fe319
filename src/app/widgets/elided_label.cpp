/*
 * A one-line label that cuts its text with an ellipsis when room is short and then offers the full
 * text as a tool tip. Its size hints come from a preferred width and the font, not from the text
 * alone.
 */
#include "app/widgets/elided_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace skalorin::app {

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setPreferredWidth(int width) {
  preferredWidth_ = width;
  updateGeometry();
}

void ElidedLabel::setGrowsWithText(bool grows) {
  growsWithText_ = grows;
  updateGeometry();
}

int ElidedLabel::textWidth() const {
  const QMargins m = contentsMargins();
  return fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 2 * frameWidth() + 1;
}

// Pixels above the font's ascent that accented capitals need; drawn text is placed that much lower.
int ElidedLabel::accentRise() const {
  const QFontMetrics fm = fontMetrics();
  // top() is negative above the baseline: with a top of -14 and an ascent of 12 the result is 2.
  return qMax(0, -fm.tightBoundingRect(QStringLiteral("ÄÖÜÅ")).top() - fm.ascent());
}

// Free pixel rows above the accents and below the descenders: no text touches the frame.
constexpr int TextGap = 2;

// Measures against the same width that paintEvent cuts to, so the tool tip matches what is drawn.
bool ElidedLabel::isElided() const {
  return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QSize ElidedLabel::sizeHint() const {
  const int height = QLabel::sizeHint().height() + accentRise() + 2 * TextGap;
  // With a preferred width of 100 and a text of 140 this gives 140 if the label grows, otherwise
  // 100.
  return {growsWithText_ ? qMax(preferredWidth_, textWidth()) : preferredWidth_, height};
}

QSize ElidedLabel::minimumSizeHint() const {
  return sizeHint();
}

bool ElidedLabel::event(QEvent *event) {
  if (event->type() == QEvent::ToolTip) {
    if (isElided()) {
      QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
      return true;
    }
    event->ignore(); // the widget below shows its hint
    return false;
  }
  // The height depends on the font, so layouts must ask again.
  if (event->type() == QEvent::FontChange)
    updateGeometry();
  return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  drawFrame(&painter);
  // Lowers the top edge by the height that sizeHint added for accents.
  const QRect room = contentsRect().adjusted(0, accentRise(), 0, 0);
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
  style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

} // namespace skalorin::app
