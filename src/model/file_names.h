#pragma once

#include <QString>

namespace skalorin::model {

// The path with the extension of its file name replaced by ext (which brings its own dot, or is empty to
// drop the extension). A dot in a folder name is no extension; a name without one gets ext appended.
QString ChangeFileExt(const QString &path, const QString &ext);

} // namespace skalorin::model
