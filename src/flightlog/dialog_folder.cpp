#include "flightlog/dialog_folder.h"

#include <QDir>
#include <QFileInfo>

namespace skalorin::flightlog {

QString DialogFolder(const QStringList &candidates) {
  for (const QString &folder : candidates)
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
      return folder;
  return QDir::homePath();
}

QString ProposedFileIn(const QStringList &candidates, const QString &name) {
  return QDir(DialogFolder(candidates)).filePath(name);
}

} // namespace skalorin::flightlog
