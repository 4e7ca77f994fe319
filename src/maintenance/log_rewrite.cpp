/*
 * Reads logs, names backup copies and writes files so that a failed command can be undone.
 * RewriteWithBackup takes a free name from BackupName, writes the original bytes there and then
 * replaces the log; NewFileSet remembers the files it created so that rollBack can delete them.
 * Failures come back as false, and ReadLog also reports them.
 */
#include "maintenance/log_rewrite.h"

#include "maintenance/maintenance_strings.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace skalorin::maintenance {

bool ReadLog(const QString &path, model::LineList &lines, int tag, Reporter &reporter) {
  if (lines.load(path))
    return true;
  reporter.logError(tag, path + QLatin1Char(' ') + QString::fromUtf8(text::RSNOTREAD));
  return false;
}

QString FileNameOf(const QString &path) {
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool Exists(const QString &path) {
  // exists() follows a link and is false when its target is gone, hence the second test.
  return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

void Say(Reporter &reporter, const QString &message) {
  reporter.status(5, message);
  reporter.log(message);
}

QString BackupName(const QString &path) {
  // The extension of the file name is replaced (a dot in a folder name is no extension).
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  // "logs/a.csv" gives "logs/a.bak", then "logs/a.bak.1"; in "logs.d/a" the slash follows the dot,
  // so the name stays whole: "logs.d/a.bak".
  const QString base = dot > slash ? path.left(dot) : path;
  const QString first = base + QStringLiteral(".bak");
  if (!Exists(first))
    return first;
  for (int n = 1;; ++n) {
    const QString next = first + QLatin1Char('.') + QString::number(n);
    if (!Exists(next))
      return next;
  }
}

bool IsBackupName(const QString &path) {
  static const QRegularExpression backup(QStringLiteral("\\.bak(\\.\\d+)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
  return backup.match(FileNameOf(path)).hasMatch();
}

bool RewriteWithBackup(const QString &path, const QByteArray &original, const QByteArray &content,
                       model::FileWriter &writer, QString *backup, QString *error) {
  const QString copy = BackupName(path);
  if (backup)
    *backup = copy;
  if (!writer.create(copy, original, error))
    return false;
  if (!writer.replace(path, content, error)) {
    QFile::remove(copy); // nothing changed: no copy of it
    return false;
  }
  return true;
}

bool NewFileSet::write(const QString &path, const QByteArray &bytes, QString *error) {
  if (!writer_.create(path, bytes, error))
    return false;
  // Noted only after the create succeeded, so rollBack leaves alone a file that was there before.
  // A failed write does not undo the earlier ones: the caller has to call rollBack.
  written_ << path;
  return true;
}

void NewFileSet::rollBack() {
  for (const QString &path : std::as_const(written_))
    QFile::remove(path);
  written_.clear();
}

} // namespace skalorin::maintenance
