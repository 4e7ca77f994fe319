#include "model/atomic_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace skalorin::model {

namespace {

bool writeParts(const QString &path, std::span<const QByteArrayView> parts, QString *error) {
  QSaveFile file(path);
  bool ok = file.open(QIODevice::WriteOnly);
  for (size_t i = 0; ok && i < parts.size(); ++i)
    ok = file.write(parts[i].data(), parts[i].size()) == parts[i].size();
  if (!ok || !file.commit()) {
    if (error)
      *error = file.errorString();
    return false;
  }
  return true;
}

bool refuseExisting(const QString &path, QString *error) {
  if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
    return false;
  if (error)
    *error = QStringLiteral("file exists");
  return true;
}

} // namespace

bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error) {
  const QByteArrayView whole(bytes);
  return writeParts(path, {&whole, 1}, error);
}

bool WriteNewFileAtomic(const QString &path, const QByteArray &bytes, QString *error) {
  return !refuseExisting(path, error) && WriteFileAtomic(path, bytes, error);
}

bool WriteNewFileAtomic(const QString &path, std::span<const QByteArrayView> parts, QString *error) {
  return !refuseExisting(path, error) && writeParts(path, parts, error);
}

} // namespace skalorin::model
