/*
 * Adds a text to the front of a history list; a negative limit turns trimming off.
 */
#include "flightlog/history.h"

namespace skalorin::flightlog {

void AddToHistory(QStringList &items, const QString &text, int limit) {
  if (!text.isEmpty() && !items.contains(text, Qt::CaseInsensitive))
    items.insert(0, text);
  if (limit >= 0 && limit < items.size())
    items.removeAt(limit);
}

} // namespace skalorin::flightlog
