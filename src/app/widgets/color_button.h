#pragma once

#include <QColor>
#include <QPushButton>

namespace skalorin::app {

// A button that shows a colour swatch beside its caption; a click lets the user choose a new colour
// and sends colorChosen afterwards (not sent for setButtonColor). colorChanged is sent for every change
// of the colour, the program's too.
class ColorButton : public QPushButton {
  Q_OBJECT
public:
  ColorButton(const QString &name, const QColor &color, QWidget *parent = nullptr);

  QColor buttonColor() const { return color_; }
  void setButtonColor(const QColor &color);

signals:
  void colorChosen(const QColor &color);
  void colorChanged(const QColor &color);

private:
  void choose();
  void updateSwatch();

  QColor color_;
};

} // namespace skalorin::app
