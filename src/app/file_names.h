#pragma once

#include <QString>

namespace skalorin::app {

// A file-name-safe text: every blank becomes "_", the characters " & * / : < > ? \ | are dropped.
QString cleanFileName(const QString &text);

} // namespace skalorin::app
