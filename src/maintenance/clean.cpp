/*
 * Two ways of dropping lines from a log file share one pattern: read the whole file into a
 * LineList, collect the indexes of the lines to keep, and pass the old bytes and the joined kept
 * lines to RewriteWithBackup. CleanTelemetry picks records by their second field,
 * DeleteLinesInFile by a prefix. DeleteLines runs the latter over a chosen file and the companions
 * that CompanionFiles derives from its path, then reports one total. Index 0, the header, is kept
 * in both, and a file that would lose nothing or all its records is not rewritten.
 */
#include "maintenance/clean.h"

#include "flightlog/log_files.h"
#include "maintenance/log_rewrite.h"
#include "maintenance/maintenance_strings.h"
#include "model/line_list.h"

#include <QFileInfo>

#include <vector>

namespace skalorin::maintenance {

namespace {

constexpr int kCleanErrorTag = 3303, kDeleteLinesErrorTag = 3304;
constexpr qsizetype kMinCleanLines = 11; // a file of 10 lines or fewer is left alone

bool IsTelemetryHeader(QByteArrayView header) {
  const QByteArrayView second = model::Trimmed(model::Fields(header).at(1));
  return second == QByteArrayView("fsk_rssi") || second == QByteArrayView("fskRssi");
}

// A record sent over the WiFi link: its second field is "0".
bool IsWifiRecord(QByteArrayView line) {
  // The has(1) test comes first so that a line with a single field counts as no WiFi record and is
  // kept.
  const model::Fields fields(line);
  return fields.has(1) && model::Trimmed(fields.at(1)) == QByteArrayView("0");
}

QString NotSaved(const QString &path, const QString &error) {
  return path + QLatin1Char(' ') + Text(text::RSNOTSAVED) + QStringLiteral(": ") + error;
}

} // namespace

CleanResult CleanTelemetry(const QString &path, Reporter &reporter, model::FileWriter &writer) {
  using Outcome = CleanResult::Outcome;
  CleanResult result;
  // Captures `result` by reference and returns a copy, so counts filled in before the call reach
  // the caller along with the outcome.
  auto outcome = [&](Outcome o, const char *message) {
    result.outcome = o;
    Say(reporter, Text(message) + QStringLiteral(": ") + path);
    return result;
  };
  if (IsBackupName(path))
    return outcome(Outcome::BackupFile, text::RSBAKFILE);
  model::LineList lines;
  // The outcome is still its default, Failed, so a read error needs no assignment here; the same
  // holds for the failed rewrite below.
  if (!ReadLog(path, lines, kCleanErrorTag, reporter))
    return result;
  result.records = int(std::max<qsizetype>(0, lines.size() - 1));
  reporter.status(0, QString::number(lines.size() - 1));
  if (!IsTelemetryHeader(lines.line(0)))
    return outcome(Outcome::NotTelemetry, text::RSNOTELEMETRY);
  // The size includes the header, so the smallest file cleaned has 10 records.
  if (lines.size() < kMinCleanLines)
    return outcome(Outcome::TooShort, text::RSTOOSHORT);

  // Starting with index 0 keeps the header without testing it, hence the - 1 in the count. With 12
  // lines, 3 of them WiFi records, `kept` ends with 9 indexes: records is 11 and result.kept 8.
  std::vector<qsizetype> kept{0};
  for (qsizetype i = 1; i < lines.size(); ++i)
    if (!IsWifiRecord(lines.line(i)))
      kept.push_back(i);
  result.kept = int(kept.size()) - 1;
  reporter.status(1, QString::number(result.kept));
  if (result.kept == result.records)
    return outcome(Outcome::NoWifi, text::RSNOWIFI);
  if (result.kept == 0)
    return outcome(Outcome::OnlyWifi, text::RSONLYWIFI);

  QString error;
  if (!RewriteWithBackup(path, lines.bytes(), lines.joined(kept), writer, &result.backup, &error)) {
    reporter.logError(kCleanErrorTag, NotSaved(path, error));
    return result;
  }
  result.outcome = Outcome::Cleaned;
  reporter.log(Text(text::RSBACKUP) + QStringLiteral(": ") + result.backup);
  Say(reporter, Text(text::CAPCLEANCSV) + QStringLiteral(": ") + path);
  return result;
}

DeleteLinesResult DeleteLinesInFile(const QString &path, const QString &start, Reporter &reporter,
                                    model::FileWriter &writer) {
  DeleteLinesResult result;
  // Lines are compared as bytes, so the text is converted to UTF-8 once. An empty prefix would
  // match every line and must end here.
  const QByteArray prefix = start.toUtf8();
  if (prefix.isEmpty())
    return result;
  model::LineList lines;
  if (!ReadLog(path, lines, kDeleteLinesErrorTag, reporter)) {
    result.failed = true;
    return result;
  }
  std::vector<qsizetype> kept{0}; // the header always stays
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines.line(i).startsWith(prefix))
      ++result.deleted;
    else
      kept.push_back(i);
  }
  // Fewer than 2 kept indexes means only the header is left. A header and 3 records that all match
  // give deleted = 3 and kept = {0}, so the count goes back to 0.
  if (result.deleted == 0 || kept.size() < 2) {
    result.deleted = 0; // a file that would keep no record stays as it is: nothing deleted
    return result;
  }
  QString error;
  if (!RewriteWithBackup(path, lines.bytes(), lines.joined(kept), writer, &result.backup, &error)) {
    result.failed = true;
    // DeleteLines adds up this count, so lines of a failed rewrite must not stay in it.
    result.deleted = 0;
    reporter.logError(kDeleteLinesErrorTag, NotSaved(path, error));
    return result;
  }
  result.written = true;
  reporter.log(path + QStringLiteral(": ") + QString::number(result.deleted) + QLatin1Char(' ') +
               Text(text::RSLINESDELETED) + QStringLiteral(", ") + Text(text::RSBACKUP) +
               QStringLiteral(": ") + result.backup);
  return result;
}

QStringList CompanionFiles(const QString &telemetryPath) {
  const QFileInfo file(telemetryPath);
  const QString folder = file.path();
  const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
  // The folder must have a parent written in the path: "/logs/Telemetry/Telemetry_7.csv" gives the
  // log folder "/logs", while the relative "Telemetry/Telemetry_7.csv" has no slash left in its
  // folder and gets no companions.
  if (slash < 0 || folder.mid(slash + 1).compare(QLatin1String("Telemetry"), Qt::CaseInsensitive) != 0 ||
      !file.fileName().startsWith(QLatin1String("Telemetry_"), Qt::CaseInsensitive))
    return {};
  const QString logFolder = folder.left(slash);
  const QString key = flightlog::FlightKeyFromFileName(file.fileName(), 5);
  return {flightlog::RemoteFile(logFolder, key), flightlog::RemoteGPSFile(logFolder, key)};
}

DeleteLinesTotal DeleteLines(const QString &path, const QString &start, Reporter &reporter,
                             model::FileWriter &writer) {
  DeleteLinesTotal total;
  if (start.isEmpty())
    return total;
  if (IsBackupName(path)) {
    Say(reporter, Text(text::RSBAKFILE) + QStringLiteral(": ") + path);
    return total;
  }
  QStringList files{path};
  // A missing companion is left out rather than read, so a flight without one does not count as
  // failed.
  for (const QString &companion : CompanionFiles(path))
    if (QFileInfo::exists(companion))
      files << companion;
  bool failed = false;
  for (const QString &file : files) {
    const DeleteLinesResult one = DeleteLinesInFile(file, start, reporter, writer);
    total.deleted += one.deleted;
    // One failure does not stop the loop: files already rewritten stay so, and the total still
    // counts their lines.
    failed = failed || one.failed;
    total.files << file;
  }
  reporter.status(0, QString::number(total.deleted));
  if (failed)
    return total; // the failure is the message
  if (total.deleted > 0)
    Say(reporter, Text(text::CAPDELETELN) + QStringLiteral(": ") + QString::number(total.deleted) +
                      QLatin1Char(' ') + Text(text::RSLINESDELETED));
  else
    Say(reporter, Text(text::RSNOLINES) + QStringLiteral(" \"") + start + QStringLiteral("\": ") + path);
  return total;
}

} // namespace skalorin::maintenance
