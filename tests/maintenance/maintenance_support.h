#pragma once

#include "model/file_writer.h"
#include "support/log_folder.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *os) {
  *os << '"' << bytes.toStdString() << '"';
}

// What the maintenance tests share: the bytes of a whole folder, to see what a command changed, and
// a writer that fails at a given write.
namespace maintenance_support {

// Every file below `folder` by its path relative to it, with a hash of its bytes.
inline QMap<QString, QByteArray> Snapshot(const QString &folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    files.insert(path.mid(folder.size() + 1),
                 QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
  }
  return files;
}

inline QByteArray Read(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fails its `failAt`-th write (counted from 1) as a full disk would; every other write is the
// program's own.
class FailingWriter : public skalorin::model::FileWriter {
public:
  explicit FailingWriter(int failAt) : failAt_(failAt) {}
  bool create(const QString &path, const QByteArray &bytes, QString *error) override {
    return fails(error) ? false : FileWriter::create(path, bytes, error);
  }
  bool replace(const QString &path, const QByteArray &bytes, QString *error) override {
    return fails(error) ? false : FileWriter::replace(path, bytes, error);
  }
  int calls = 0;

private:
  bool fails(QString *error) {
    if (++calls != failAt_)
      return false;
    if (error)
      *error = QStringLiteral("No space left on device");
    return true;
  }
  int failAt_;
};

} // namespace maintenance_support
