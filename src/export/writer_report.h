#pragma once

// The messages every converter gives, in one place: status panel 5 and the application log.

#include "model/line_list.h"
#include "model/log_blocks.h"
#include "model/reporter.h"

#include <QString>

namespace skalorin::exporter {

// Reads the whole log; when it cannot be read, reports "<path> nicht vorhanden" and gives false.
bool LoadLog(const QString &path, model::LineList &lines, Reporter &reporter);
// The same for a log read block by block, its first block of at least `firstLines` lines.
bool LoadLog(const QString &path, model::LogBlocks &log, qsizetype firstLines, Reporter &reporter);
// "<file> gespeichert".
void ReportSaved(Reporter &reporter, const QString &file);
// "<file> nicht gespeichert: <reason>" (the reason of the failed write) in panel 5 and, with the writer's
// tag, in the log.
void ReportNotSaved(Reporter &reporter, int tag, const QString &file, const QString &reason);

} // namespace skalorin::exporter
