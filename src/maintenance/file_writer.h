#pragma once

#include <QByteArray>
#include <QString>

namespace skalorin::maintenance {

// Where the maintenance commands write their files. Every write lands whole or not at all (the
// atomic writers of the model); tests hand in a writer that fails.
class FileWriter {
public:
  virtual ~FileWriter() = default;
  // A new file; refused when a file or folder of that name exists.
  virtual bool create(const QString &path, const QByteArray &bytes, QString *error);
  // New content for a file that exists.
  virtual bool replace(const QString &path, const QByteArray &bytes, QString *error);
};

// The writer of the program: model::WriteNewFileAtomic and model::WriteFileAtomic.
FileWriter &AtomicWriter();

} // namespace skalorin::maintenance
