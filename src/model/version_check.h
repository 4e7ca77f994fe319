#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace skalorin::model {

// The number of a version text: its decimal digits read together ("4.9.1" gives 491). Texts before a
// " - " only, so "V4.9.1 - 11/2022" gives 491 as well. Empty when there are no digits or too many to be
// a version (a long digit string never overflows into a "newer" number).
std::optional<qint64> VersionNumber(const QString &text);

// What the version list fetched from the web server says about this program.
struct VersionListVerdict {
  enum Kind {
    EmptyList, // nothing received: the download is offered directly
    NoEntry,   // no line names this program: nothing to say
    UpToDate,  // the listed version is not newer than this one
    Newer,     // a newer version is listed
  } kind = EmptyList;
  QString line; // the program's line of the list (UpToDate and Newer)
};

// Reads the version list: one entry per line, the program's line holds programName (lower case) and
// its second comma-separated field the version. Newer only when that number is greater than
// ownNumber.
VersionListVerdict EvaluateVersionList(const QByteArray &body, const QString &programName, qint64 ownNumber);

// A text the server chose (the reason phrase of its answer), made fit for the log and the status bar:
// printable characters only (no control or format characters, so nothing can move the cursor, colour
// the log or turn the text around), at most maxChars of them, with "…" where it was cut.
QString PrintableServerText(const QString &text, qsizetype maxChars = 200);

} // namespace skalorin::model
