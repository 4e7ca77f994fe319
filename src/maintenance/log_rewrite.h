#pragma once

#include "model/file_writer.h"
#include "model/line_list.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>

// What the maintenance commands share: reading a log whole, naming and writing backup copies, and
// taking back the files a command has written when a later write of it fails.
namespace skalorin::maintenance {

// Reads a log whole; when it cannot be read the failure is reported with `tag` and false returned.
bool ReadLog(const QString &path, model::LineList &lines, int tag, Reporter &reporter);

// The backup copy of `path`: the name with its extension changed to ".bak", or, when that exists,
// ".bak.1", ".bak.2", ... the first name that is free. An earlier backup is never replaced.
QString BackupName(const QString &path);
// Whether the file is a backup copy (extension ".bak", or ".bak." and a number).
bool IsBackupName(const QString &path);

// Replaces the content of `path` by `content`, keeping `original` (what was read) in a new backup
// copy. The backup is written first; when the new content cannot be written the backup is removed
// again, so the file stays as it was. `backup` gets the backup's name.
bool RewriteWithBackup(const QString &path, const QByteArray &original, const QByteArray &content,
                       model::FileWriter &writer, QString *backup, QString *error);

// New files of one command: each written whole and only where no file is; when one fails, those
// written before it are removed again, so a command leaves all of its files or none.
class NewFileSet {
public:
  explicit NewFileSet(model::FileWriter &writer) : writer_(writer) {}
  bool write(const QString &path, const QByteArray &bytes, QString *error);
  void rollBack();
  const QStringList &written() const { return written_; }

private:
  model::FileWriter &writer_;
  QStringList written_;
};

// A file's name without its folder.
QString FileNameOf(const QString &path);

// Whether a file, folder or link of that name exists (a dangling link counts: it is no free name).
bool Exists(const QString &path);

// A message for panel 5 and the application log.
void Say(Reporter &reporter, const QString &message);

inline QString Text(const char *utf8) {
  return QString::fromUtf8(utf8);
}

} // namespace skalorin::maintenance
