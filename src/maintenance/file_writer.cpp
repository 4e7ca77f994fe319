/*
 * Forwards requests for new and replaced files to the model's atomic write functions, through one
 * shared writer.
 */
#include "maintenance/file_writer.h"

#include "model/atomic_file.h"

namespace skalorin::maintenance {

bool FileWriter::create(const QString &path, const QByteArray &bytes, QString *error) {
  return model::WriteNewFileAtomic(path, bytes, error);
}

bool FileWriter::replace(const QString &path, const QByteArray &bytes, QString *error) {
  return model::WriteFileAtomic(path, bytes, error);
}

FileWriter &AtomicWriter() {
  // Built on the first call and kept until program exit.
  static FileWriter writer;
  return writer;
}

} // namespace skalorin::maintenance
