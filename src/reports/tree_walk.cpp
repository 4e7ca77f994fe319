/*
 * Turns a scan folder into flat lists: one function collects the folders, another gathers their
 * matching files in the order the folders are given. Sorting for display is a separate step that
 * changes the caller's list in place.
 */
#include "reports/tree_walk.h"

#include "flightlog/folder_probe.h"
#include "flightlog/log_files.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace skalorin::reports {

QStringList ListTreeFolders(const QString &root) {
  QStringList folders;
  // NoSymLinks: a linked folder is neither listed nor entered.
  QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (it.hasNext())
    folders << it.next();
  // The iterator promises no order, so sorting keeps the walk repeatable; root joins afterwards
  // and stays last.
  std::sort(folders.begin(), folders.end());
  folders << flightlog::WithDelimiter(root);
  return folders;
}

QStringList ListTreeFiles(const QStringList &folders, const QStringList &masks) {
  QStringList files;
  for (const QString &folder : folders)
    for (const QString &mask : masks)
      flightlog::ListFilesInDir(folder, mask, files);
  return files;
}

void SortPaths(QStringList &paths) {
  // Stable, so paths differing only in case keep their incoming order.
  std::stable_sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
}

} // namespace skalorin::reports
