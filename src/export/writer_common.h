#pragma once

// Steps the Dashware, RaceRender and CCC writers share: their texts, reading the log, writing the
// output with its messages, numbers and times.

#include "export/export_settings.h"
#include "export/export_strings.h"
#include "model/datetime.h"
#include "model/file_writer.h"
#include "model/line_list.h"
#include "model/log_blocks.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace skalorin::exporter {

// Status panel 5 and the application log get the same text.
void Tell(Reporter &reporter, const QString &text);

// The application-log line of a record that could not be handled: "'Datenpunkt" + "%6d" of the
// line index + ": " + the panel text, which is set to "ungültige Daten".
void ReportBadRecord(Reporter &reporter, qsizetype line);

// What a writer call did, the output's name and the bytes it wrote (empty unless written, and from a
// writer that streams its file as it is made).
struct WriterResult {
  WriteOutcome outcome = WriteOutcome::NoFile;
  QString output;
  QByteArray bytes;
};

// The output file of a flight (OutputFileName of its log path).
QString WriterOutputName(const ExportFlight &flight, const QString &suffix);

// The context a writer reads its log in: the settings and the open folder's vehicle type.
model::LogContext WriterContext(const ExportFlight &flight, const ExportSettings &settings);

// Writes an output atomically: a failure leaves no partial file. Unless `replace`, an existing file of
// that name is kept and the log says so ("<path> existiert bereits, nicht ersetzt"): Exists. Written
// reports "<path> gespeichert" in panel 5 and the log; Failed reports "<path> nicht gespeichert: " + the
// reason in panel 5 and, as "'<failTag>: " + that text, in the log.
WriteOutcome SaveOutput(const QString &path, const QByteArray &bytes, bool replace, int failTag,
                        Reporter &reporter, model::FileWriter &files);

// The lines a writer's log is opened with in its first block: every line a writer looks at before
// its records, and enough to tell whether a file is made.
inline constexpr qsizetype kWriterFirstLines = 64;

// The steps of a writer whose output is never replaced: an existing output is kept (the log says
// so); the log at flight.logPath is opened (its first block of kWriterFirstLines lines); document()
// builds the bytes from it (nothing: too few records, no file); they are saved as a new file, a
// failure reported with failTag.
using DocumentFn = std::function<std::optional<QByteArray>(model::LogBlocks &log)>;
WriterResult WriteNewDocument(const ExportFlight &flight, const QString &output, int failTag,
                              const DocumentFn &document, Reporter &reporter, model::FileWriter &files);

// Whether an output that must not be replaced is there already; the log says it is kept. A symbolic
// link is not: the write refuses it with its reason.
bool KeepsExistingOutput(const QString &path, Reporter &reporter);

// A trimmed field read as a plain decimal number (an optional sign, digits, point, exponent);
// empty counts as 0; nothing when the field is no finite number.
std::optional<double> PlainNumber(QByteArrayView field);

// Appends "yyyy-mm-dd hh:nn:ss.zzz" of the date-time.
void AppendDateTime(QByteArray &out, model::DateTime value);
// Appends "hh:nn:ss.zzz" of the date-time.
void AppendTimeOfDay(QByteArray &out, model::DateTime value);

// The first record line of a telemetry file: 0 in a headerless H920 file, else 1.
qsizetype FirstTelemetryRecord(const model::LineList &log);

} // namespace skalorin::exporter
