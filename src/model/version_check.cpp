/*
 * Compares the program's entry in a downloaded version list with its own number, and makes server
 * texts fit for display. EvaluateVersionList picks the line and leaves its version field to
 * VersionNumber.
 */
#include "model/version_check.h"

#include <QList>

namespace skalorin::model {

namespace {
// More digits than any version of this program will have; a longer run is not a version.
constexpr int MaxVersionDigits = 9;
} // namespace

std::optional<qint64> VersionNumber(const QString &text) {
  const int dash = text.indexOf(QStringLiteral(" - "));
  const QString version = dash >= 0 ? text.left(dash) : text;
  qint64 number = 0;
  int digits = 0;
  for (QChar c : version) {
    // Digits of other scripts are skipped like dots, because subtracting '0' would give them a
    // wrong value.
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      continue;
    if (++digits > MaxVersionDigits)
      return std::nullopt;
    number = number * 10 + (c.unicode() - '0');
  }
  if (digits == 0)
    return std::nullopt;
  return number;
}

QString PrintableServerText(const QString &text, qsizetype maxChars) {
  QList<char32_t> kept;
  // Whole code points are walked, so a surrogate pair counts as one character and is never cut in
  // half.
  for (const char32_t c : text.toUcs4()) {
    if (!QChar::isPrint(c))
      continue;
    if (kept.size() == maxChars) {
      // The mark replaces the last kept character: with a limit of 3, "abcd" becomes "ab…".
      kept.back() = U'\u2026';
      break;
    }
    kept.push_back(c);
  }
  return QString::fromUcs4(kept.constData(), kept.size());
}

VersionListVerdict EvaluateVersionList(const QByteArray &body, const QString &programName, qint64 ownNumber) {
  VersionListVerdict verdict;
  const QList<QByteArray> lines = body.split('\n');
  for (QByteArray raw : lines) {
    if (raw.endsWith('\r'))
      raw.chop(1);
    const QString line = QString::fromUtf8(raw);
    if (!line.contains(programName))
      continue;
    verdict.line = line;
    const QString field = line.section(QLatin1Char(','), 1, 1);
    const std::optional<qint64> listed = VersionNumber(field);
    // The first line with the name decides; a version that cannot be read counts as not newer.
    verdict.kind = listed && *listed > ownNumber ? VersionListVerdict::Newer : VersionListVerdict::UpToDate;
    return verdict;
  }
  verdict.kind = !body.isEmpty() ? VersionListVerdict::NoEntry : VersionListVerdict::EmptyList;
  return verdict;
}

} // namespace skalorin::model
