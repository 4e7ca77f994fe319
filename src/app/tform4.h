#pragma once

#include <QIcon>
#include <QWidget>

namespace skalorin::app {

// The splash window: borderless, centred, not in the task bar, one 409 x 292 picture.
class TForm4 : public QWidget {
public:
  static constexpr int PictureWidth = 409;
  static constexpr int PictureHeight = 292;

  TForm4();
  // The splash picture, drawn by the program itself.
  static QImage picture();
  // The program's icon: the drone of the picture.
  static QIcon icon();

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage picture_;
};

} // namespace skalorin::app
