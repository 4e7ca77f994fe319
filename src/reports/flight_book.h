#pragma once

#include "model/datetime.h"
#include "model/log_context.h"
#include "model/reporter.h"
#include "reports/summary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The flight book: every flight below a folder, one summary per log file, with the total flight
// time and distance, as a text report or a ";"-separated CSV table. One book per log family.
namespace skalorin::reports {

// The file mask of a family's logs ("Telemetry_*.csv", "*.log", "H501_*.csv").
QString FlightBookMask(Family family);

// One flight book run over the files of one family.
struct FlightBook {
  Family family = Family::GroundStation;
  int folders = 0;    // folders searched, the scan folder included
  QStringList files;  // the family's files, sorted
  QStringList blocks; // the summary lines of the reported flights
  BookTotals totals;
  int firstNumber = 1; // number of the first flight of this book
  int badFiles = 0;    // files that could not be read or ended on an error

  int flights() const { return totals.flightNumber - firstNumber; }
};

// Lists the family's files below the scan folder (links to folders are not followed).
FlightBook ListFlightBook(const QString &scanFolder, Family family, int firstNumber = 1);

// Summarises the book's files, each in a context of its own with the given settings, on several
// threads. `fileDone(index, row)` is called on the calling thread after each file in the order of
// the files, with the result row of a reported flight (or nullptr); the reporter hears the readers'
// messages there, file after file.
void SummariseFlightBook(FlightBook &book, const model::LogSettings &settings, Reporter &reporter,
                         const std::function<void(int, const ResultRow *)> &fileDone);

// What the report's header names.
struct ReportHeader {
  QString pilotText; // cbxText: "Flugbericht für ..."
  model::DateTime now = 0;
};

// The writers: the report as a list of entries, each saved followed by a line feed; an entry of one
// line feed is a spacer.
QStringList WriteFlugbuchText(const FlightBook &book, const model::LogSettings &settings,
                              const ReportHeader &header);
QStringList WriteFlugbuchCSV(const FlightBook &book, const model::LogSettings &settings,
                             const ReportHeader &header);

// The proposed file name: "Flugnachweis" ["YBr" | "H501"] "_1.txt" / "_1.csv", file-name safe.
QString FlightBookFileName(Family family, bool csv);

// The status texts of the totals: "Gesamte Flugzeit: [<d>d ]hh:nn:ssh", and with a distance the
// same followed by " / Gesamtstrecke: 12.3km" (or mi).
QStringList FlightBookTotalTexts(const FlightBook &book, const model::LogSettings &settings);

// The bytes of a saved report: every entry followed by a line feed.
QByteArray FlightBookBytes(const QStringList &entries);

} // namespace skalorin::reports
