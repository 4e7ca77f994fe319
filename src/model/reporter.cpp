/*
 * Breaks caught errors and runs of lines down into single status and log calls, and records such
 * calls in order for later lookup.
 */
#include "model/reporter.h"

namespace skalorin {

QString Reporter::errorLine(int tag, const QString &text) {
  return QStringLiteral("'%1: %2").arg(tag).arg(text);
}

void Reporter::logError(int tag, const QString &text) {
  status(5, text);
  log(errorLine(tag, text));
}

void Reporter::logLines(const std::shared_ptr<const LogLines> &lines) {
  // A null run counts as empty.
  const qint64 n = lines ? lines->size() : 0;
  for (qint64 i = 0; i < n; ++i)
    log(lines->line(i));
}

void RecordingReporter::status(int panel, const QString &text) {
  statusCalls.emplace_back(panel, text);
}

void RecordingReporter::log(const QString &line) {
  lines << line;
}

QString RecordingReporter::panel(int index) const {
  // Searched from the end, so the latest text of a panel wins.
  for (auto it = statusCalls.rbegin(); it != statusCalls.rend(); ++it)
    if (it->first == index)
      return it->second;
  return {};
}

} // namespace skalorin
