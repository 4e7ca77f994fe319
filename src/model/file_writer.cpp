#include "model/file_writer.h"

#include "model/atomic_file.h"

namespace skalorin::model {

bool FileWriter::create(const QString &path, const QByteArray &bytes, QString *error) {
  return WriteNewFileAtomic(path, bytes, error);
}

bool FileWriter::replace(const QString &path, const QByteArray &bytes, QString *error) {
  return WriteFileAtomic(path, bytes, error);
}

FileWriter &AtomicWriter() {
  static FileWriter writer;
  return writer;
}

bool SteppedWriter::create(const QString &path, const QByteArray &bytes, QString *error) {
  return WriteNewFileAtomic(path, bytes, error, &steps_);
}

bool SteppedWriter::replace(const QString &path, const QByteArray &bytes, QString *error) {
  return WriteFileAtomic(path, bytes, error, &steps_);
}

} // namespace skalorin::model
