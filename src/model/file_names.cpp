#include "model/file_names.h"

namespace skalorin::model {

QString ChangeFileExt(const QString &path, const QString &ext) {
  const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > slash ? path.left(dot) : path;
  return stem + ext;
}

} // namespace skalorin::model
