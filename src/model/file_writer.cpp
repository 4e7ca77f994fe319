#include "model/file_writer.h"

#include "model/atomic_file.h"

namespace skalorin::model {

bool FileWriter::create(const QString &path, const QByteArray &bytes, QString *error) {
  return WriteNewFileAtomic(path, bytes, error);
}

bool FileWriter::replace(const QString &path, const QByteArray &bytes, QString *error) {
  return WriteFileAtomic(path, bytes, error);
}

std::unique_ptr<AtomicFileStream> FileWriter::stream(const QString &path, AtomicFileStream::Mode mode) {
  return std::make_unique<AtomicFileStream>(path, mode);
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

std::unique_ptr<AtomicFileStream> SteppedWriter::stream(const QString &path, AtomicFileStream::Mode mode) {
  return std::make_unique<AtomicFileStream>(path, mode, &steps_);
}

} // namespace skalorin::model
