#pragma once

#include "model/clock.h"
#include "model/datetime.h"
#include "model/file_writer.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>
#include <functional>

// Cutting a flight to a marked span: a shortened copy of the flight's log files under a new flight
// number, listed next to the flight it came from, which stays untouched.
namespace skalorin::maintenance {

// The marked span: begin and end as ZeitToDT reads the table's time cells (0 = not set).
struct CutSpan {
  model::DateTime begin = 0, end = 0;
  bool valid() const { return begin > 0 && begin < end; }
  bool holds(model::DateTime t) const { return t > 0 && begin <= t && t <= end; }
};

// The name of a cut or combined file: `name` with one character replaced by `digit` (1 to 8), or
// for digit 0 by a random digit 1 to 8 other than the one there. The character is the first digit of
// the flight key for the ground-station files, the last character of the key for a Breeze log
// (family 90), and for an H501 file (family 91, "H501_yyyy-m-d_h-nn-s.csv", fields of one or two
// digits) the tens of the minute in the key's time (its date stays, the readers take the flight's
// date from it). A name without such a character gives the folder with "cut_1.log".
QString NewCutName(const QString &name, int family, int digit, model::RandomSource &random);

// A digit 1 to 8 for which `usable` holds: the first one tried is drawn at random, the others follow
// in turn. 0 when none is usable.
int ChooseCutDigit(model::RandomSource &random, const std::function<bool(int)> &usable);

// Whether no file of a ground-station flight `key` exists (telemetry, GPS, channels, sensor).
bool FlightSetIsFree(const QString &folder, const QString &kpath, const QString &key);

struct CutRequest {
  QString folder;      // the open log folder
  QString kpath;       // its telemetry subfolder ("Telemetry/" or empty)
  QString key;         // the flight to cut
  int vehicleType = 5; // the family, and the time stamp form the marks were read with
  CutSpan span;
};

struct CutResult {
  QStringList files; // the files written, the flight's main file first; empty when none
  QString newKey;    // the flight key of the new files
  QString message;   // what panel 5 said last
  bool written() const { return !files.isEmpty(); }
};

// The cut of each family. The records whose time lies in the span are copied with the header lines;
// nothing is written when none lies there, when no free flight number is left (for H501: no free
// name with a valid date and time, so minutes 60 to 89 are never taken), or when a file cannot be
// read; a failed write takes back what the cut had written. Messages go to `reporter`.
CutResult CutYuneec(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                    model::FileWriter &writer = model::AtomicWriter());
CutResult CutBreeze(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                    model::FileWriter &writer = model::AtomicWriter());
CutResult CutH501(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                  model::FileWriter &writer = model::AtomicWriter());
// The cut of the request's family: Breeze for type 90, H501 for 91, the ground station otherwise.
CutResult CutFlight(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                    model::FileWriter &writer = model::AtomicWriter());

// "Dauer = nn:ss.zzz": the span's length in minutes, seconds and milliseconds (whole hours are not
// shown).
QString CutDurationText(const CutSpan &span);
// A mark as the cut controls show it: "yyyy-mm-dd hh:nn:ss".
// `day` is the flight's date for a mark of a time of day only (an H501 log's stamps hold no date).
QString CutMarkText(model::DateTime mark, model::DateTime day = 0);

} // namespace skalorin::maintenance
