#pragma once

#include "model/clock.h"
#include "model/file_writer.h"
#include "model/reporter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Combining several ground-station flights into one new flight: the telemetry, GPS and channel
// files of the flights each joined into one file of the new flight number.
namespace skalorin::maintenance {

// One kind of file of all chosen flights, joined: the first existing file whole, of every later one
// its records (its header dropped). Each line keeps its bytes and its line end; a file's last line
// without a line end gets the first file's line end when more lines follow.
struct CombinedKind {
  QByteArray bytes;
  int files = 0; // files joined
  int lines = 0; // lines of the result, header included
  bool readFailed = false;
};
// The files are `prefix` + key + ".csv" for each key in turn; a missing file is skipped.
CombinedKind CombineKind(const QString &prefix, const QStringList &keys, Reporter &reporter);

struct CombineResult {
  QStringList files; // the files written
  int joined = 0;    // source files joined
  int lines = 0;     // lines written, headers included
};

// Joins the flights `keys` (in the order of the flight list) of the ground-station folder into a new
// flight. The new flight number is that of the last flight with its first digit replaced by a digit
// for which no file of the new flight exists. Fewer than two flights, no free number, a file that
// cannot be read or a failed write: nothing is written (and it is said). Panels 5, 0 and 1 get the
// new file, the files joined and the lines written.
CombineResult CombineLogs(const QString &folder, const QString &kpath, const QStringList &keys,
                          model::RandomSource &random, Reporter &reporter,
                          model::FileWriter &writer = model::AtomicWriter());

} // namespace skalorin::maintenance
