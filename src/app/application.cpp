#include "app/application.h"

#include <QApplication>
#include <QMainWindow>

namespace skalorin::app {

int runApplication(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Skalorin"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Skalorin"));
  window.show();
  return QApplication::exec();
}

} // namespace skalorin::app
