#include "model/atomic_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace skalorin::model {

bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error)
      *error = file.errorString();
    return false;
  }
  return true;
}

bool WriteNewFileAtomic(const QString &path, const QByteArray &bytes, QString *error) {
  if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
    if (error)
      *error = QStringLiteral("file exists");
    return false;
  }
  return WriteFileAtomic(path, bytes, error);
}

} // namespace skalorin::model
