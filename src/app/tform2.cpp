#include "app/tform2.h"

namespace skalorin::app {

TForm2::TForm2(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form2"));
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(800, 300);
}

} // namespace skalorin::app
