#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

// Opening a log folder: the first show opens the folder of the command line or the one last used.
// The folder layouts, the flight list and the overview come in through SelDirAct.
namespace skalorin::app {

QString TForm1::GetFlightLogDir(const QString &path) {
  // The log folder that holds the given path; for now the path itself.
  return path;
}

void TForm1::SelDirAct(const QString &flightName) {
  Q_UNUSED(flightName);
  // Without a folder (the prompt text, or a path that is gone) nothing can be archived.
  const QString folder = cbxLogDir->text();
  if (folder.isEmpty() || !QDir(folder).exists())
    btnArchive->setEnabled(false);
}

void TForm1::openFirstFolder() {
  const QString argument = arguments_.value(0).trimmed();
  if (!argument.isEmpty()) {
    QApplication::setActiveWindow(this);
    raise();
    cbxLogDir->setText(GetFlightLogDir(argument));
  }
  SelDirAct(QString());
}

} // namespace skalorin::app
