#include "app/application.h"

#include "app/qt_translation.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/tform4.h"

#include <QApplication>
#include <QTranslator>

namespace skalorin::app {

int runApplication(int argc, char **argv) {
  QApplication app(argc, argv);
  // The title only: a display name would be appended to every window caption.
  QApplication::setApplicationName(APPNAME);
  // Qt's dialogs in the window's language.
  const auto qtGerman = InstallQtGerman();

  TForm4 splash;
  splash.show();
  splash.repaint();
  QApplication::processEvents();

  TForm1 form1(QApplication::arguments().mid(1));
  TForm2 form2(form1.desktop(), &form1);
  form1.FORM2 = &form2;
  QObject::connect(&form1, &TForm1::firstShown, &splash, &QWidget::close);
  form1.show();
  return QApplication::exec();
}

} // namespace skalorin::app
