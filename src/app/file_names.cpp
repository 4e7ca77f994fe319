/*
 * Builds the name in one pass: "a b:c?" becomes "a_bc", and a text of dropped characters alone
 * comes back empty.
 */
#include "app/file_names.h"

namespace skalorin::app {

QString cleanFileName(const QString &text) {
  static const QString invalid = QStringLiteral("\"&*/:<>?\\|");
  QString result;
  result.reserve(text.size());
  for (const QChar ch : text) {
    if (ch == QLatin1Char(' '))
      result += QLatin1Char('_');
    else if (!invalid.contains(ch))
      result += ch;
  }
  return result;
}

} // namespace skalorin::app
