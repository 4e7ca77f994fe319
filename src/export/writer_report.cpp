#include "export/writer_report.h"

#include "export/export_strings.h"

namespace skalorin::exporter {

namespace {
void Say(Reporter &reporter, const QString &message) {
  reporter.status(5, message);
  reporter.log(message);
}
} // namespace

bool LoadLog(const QString &path, model::LineList &lines, Reporter &reporter) {
  if (lines.load(path))
    return true;
  Say(reporter, path + QString::fromUtf8(text::NIXDA));
  return false;
}

bool LoadLog(const QString &path, model::LogBlocks &log, qsizetype firstLines, Reporter &reporter) {
  if (log.open(path, firstLines))
    return true;
  Say(reporter, path + QString::fromUtf8(text::NIXDA));
  return false;
}

void ReportSaved(Reporter &reporter, const QString &file) {
  Say(reporter, file + QLatin1Char(' ') + QString::fromUtf8(text::RSSAVED));
}

void ReportNotSaved(Reporter &reporter, int tag, const QString &file, const QString &reason) {
  reporter.logError(tag, file + QLatin1Char(' ') + QString::fromUtf8(text::RSNOTSAVED) +
                             QStringLiteral(": ") + reason);
}

} // namespace skalorin::exporter
