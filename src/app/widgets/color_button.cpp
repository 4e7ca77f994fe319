/*
 * Keeps a colour and paints it as the button's icon; both the dialog and the program change it
 * through setButtonColor.
 */
#include "app/widgets/color_button.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace skalorin::app {

ColorButton::ColorButton(const QString &name, const QColor &color, QWidget *parent)
    : QPushButton(parent), color_(color) {
  setObjectName(name);
  updateSwatch();
  connect(this, &QPushButton::clicked, this, &ColorButton::choose);
}

void ColorButton::setButtonColor(const QColor &color) {
  // An invalid or unchanged colour sends no signal.
  if (!color.isValid() || color == color_)
    return;
  color_ = color;
  updateSwatch();
  emit colorChanged(color_);
}

void ColorButton::choose() {
  const QColor chosen = QColorDialog::getColor(color_, this, text().remove(QLatin1Char('&')));
  if (!chosen.isValid())
    return;
  // The colour is set before colorChosen goes out, which is sent even if the same colour was
  // confirmed.
  setButtonColor(chosen);
  emit colorChosen(chosen);
}

void ColorButton::updateSwatch() {
  QPixmap swatch(28, 14);
  swatch.fill(color_);
  QPainter p(&swatch);
  p.setPen(palette().color(QPalette::Mid));
  // drawRect reaches one pixel further right and down than its size.
  p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  p.end();
  setIcon(QIcon(swatch));
  setIconSize(swatch.size());
}

} // namespace skalorin::app
