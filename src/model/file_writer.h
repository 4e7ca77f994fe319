#pragma once

#include "model/atomic_file.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace skalorin::model {

// Where the commands write their files. Every write lands whole or not at all (the atomic writers
// below); tests hand in a writer that fails or that watches the steps of each write.
class FileWriter {
public:
  virtual ~FileWriter() = default;
  // A new file; refused when a file or folder of that name exists.
  virtual bool create(const QString &path, const QByteArray &bytes, QString *error);
  // New content for a file that exists.
  virtual bool replace(const QString &path, const QByteArray &bytes, QString *error);
  // A file written as it is made, new or in place of one that exists (AtomicFileStream).
  virtual std::unique_ptr<AtomicFileStream> stream(const QString &path, AtomicFileStream::Mode mode);
};

// The writer of the program: WriteNewFileAtomic and WriteFileAtomic.
FileWriter &AtomicWriter();

// The atomic writes with each step told to `steps` first (which may make it fail).
class SteppedWriter : public FileWriter {
public:
  explicit SteppedWriter(WriteSteps &steps) : steps_(steps) {}
  bool create(const QString &path, const QByteArray &bytes, QString *error) override;
  bool replace(const QString &path, const QByteArray &bytes, QString *error) override;
  std::unique_ptr<AtomicFileStream> stream(const QString &path, AtomicFileStream::Mode mode) override;

private:
  WriteSteps &steps_;
};

} // namespace skalorin::model
