#pragma once

#include <QString>
#include <QStringList>

namespace skalorin::flightlog {

// The history rule of every combo box with a history: a text not yet in the list (compared without
// regard to letter case) goes to the top; then, when the list is longer than `limit`, the entry just
// past that length is dropped (one entry at most). An empty text changes nothing.
void AddToHistory(QStringList &items, const QString &text, int limit);

} // namespace skalorin::flightlog
