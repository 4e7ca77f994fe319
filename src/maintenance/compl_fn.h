#pragma once

#include "model/clock.h"

#include <QDateTime>
#include <QString>

namespace skalorin::maintenance {

// The suffix kinds of archive folder names and saved log names, by the index of the chooser.
enum class SuffixType { DateTime = 0, Date = 1, PosixTime = 2, RandomNumber = 3 };

// base followed directly by the suffix of kind `type` for `time` (wall-clock time as it stands):
// 0 "yyyy-MM-dd_hhmmss", 1 "yyyy-MM-dd", 2 whole seconds since 1970-01-01 00:00:00 of that wall-clock
// time (no zone change), 3 a random number from 10000 to 99998; any other type gives base alone.
QString ComplFN(const QString &base, const QDateTime &time, int type, model::RandomSource &random);

} // namespace skalorin::maintenance
