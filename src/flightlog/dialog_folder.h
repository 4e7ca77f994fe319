#pragma once

#include <QString>
#include <QStringList>

// The folder a file dialog starts in. A dialog given no folder opens in the program's working folder,
// which has nothing to do with the user's logs; every dialog is given one.
namespace skalorin::flightlog {

// The first of the candidates (most wanted first) that names an existing folder, else the home folder.
QString DialogFolder(const QStringList &candidates);

// A proposed file name in the first existing candidate folder: the dialog then opens there with the name
// filled in.
QString ProposedFileIn(const QStringList &candidates, const QString &name);

} // namespace skalorin::flightlog
