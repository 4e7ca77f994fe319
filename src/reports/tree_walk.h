#pragma once

#include <QString>
#include <QStringList>

// The folder tree below a scan folder, as the flight book and the problem scan walk it.
namespace skalorin::reports {

// Every folder below `root` at any depth (full paths), then `root` itself with a trailing "/".
// Links to folders are not followed, so a link back up the tree cannot make the walk endless.
QStringList ListTreeFolders(const QString &root);

// The files of the folders that match the masks: folder after folder, and in each folder mask after
// mask (a mask matches case-sensitively, as on the file system).
QStringList ListTreeFiles(const QStringList &folders, const QStringList &masks);

// Sorts full paths as the result lists show them: by path, ignoring letter case.
void SortPaths(QStringList &paths);

} // namespace skalorin::reports
