#pragma once

// Steps the Dashware, RaceRender and CCC writers share: their texts, reading the log, writing the
// output with its messages, and the walk over the telemetry records that the two video-overlay
// writers put out.

#include "model/datetime.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/reporter.h"
#include "model/sk_common.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace skalorin::exporter {

namespace text {
inline constexpr char NIXDA[] = " nicht vorhanden";
inline constexpr char RSSAVED[] = "gespeichert";
inline constexpr char RSNOTSAVED[] = "nicht gespeichert";
inline constexpr char RSERROR[] = "Fehler! Ungültige oder fehlende Daten/Einstellungen";
inline constexpr char RSNUMWP[] = " CCC Waypoints gespeichert";
inline constexpr char CAPLABEL6[] = "Datenpunkt";
// An output of that name exists already and stays as it is.
inline constexpr char RSKEPT[] = " existiert bereits, nicht ersetzt";
} // namespace text

// Status panel 5 and the application log get the same text.
void Tell(Reporter &reporter, const QString &text);

// The log read whole; "<path> nicht vorhanden" (panel 5 and log) and nothing when it cannot be read.
std::optional<model::LineList> ReadLog(const QString &path, Reporter &reporter);

// The application-log line of a record that could not be handled: "'Datenpunkt" + "%6d" of the
// line index + ": " + the panel text, which is set to "ungültige Daten".
void ReportBadRecord(Reporter &reporter, qsizetype line);

enum class SaveResult { Saved, Kept, Failed };

// Writes an output that never replaces an existing file: a file of that name is kept, and the log
// says so ("<path> existiert bereits, nicht ersetzt"). On success "<path> gespeichert" goes to panel 5
// and the log; a failure gives "<path> nicht gespeichert" and the log line "'<failTag>: " + that
// text. The write is atomic: a failure leaves no partial file.
SaveResult SaveNewOutput(const QString &path, const QByteArray &bytes, int failTag, Reporter &reporter);
// As SaveNewOutput, but replaces an existing file.
SaveResult SaveOutput(const QString &path, const QByteArray &bytes, int failTag, Reporter &reporter);

// Whether an output that must not be replaced is there already; the log says it is kept.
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

// One telemetry record that the Dashware or RaceRender writer puts out.
struct TelemetryRow {
  qsizetype line = 0;
  const model::Fields *fields = nullptr;
  double distance = 0;  // metres from the start point; 0 without GPS or on the ground
  model::DateTime time; // field 0
};

// The records of a telemetry file as the video-overlay writers take them, in order. A line is
// passed over when the H Plus cleaning hides it; it is invalid ("ungültige Daten" in panel 5) when it
// has 20 or fewer fields, fails CheckVT or its altitude lies outside -1000..7999; a coordinate that
// is no number makes it a bad record (ReportBadRecord). A valid record is written when it has GPS
// and flies, others only with the all-data setting. Flying records with GPS measure their distance
// from the start point, the first of them becoming it; a motor start on the ground clears it,
// whether or not the record is written. `ctx` holds the file's vehicle type and flight-mode column.
class TelemetryWalk {
public:
  TelemetryWalk(const model::LineList &log, const model::LogContext &ctx, Reporter &reporter);
  // The next written record; false after the last.
  bool next(TelemetryRow &row);
  // Time of the first valid record met so far (written or not); 0 before one.
  model::DateTime firstValidTime() const { return firstValidTime_; }

private:
  const model::LineList &log_;
  const model::LogContext &ctx_;
  Reporter &reporter_;
  qsizetype line_;
  model::Fields fields_;
  bool invalidShown_ = false;
  bool sawValid_ = false;
  model::DateTime firstValidTime_ = 0;
  std::optional<sk_common::KoordPoint> start_;
};

} // namespace skalorin::exporter
