/*
 * Renames a log folder in place by adding a suffix taken from the end of its last flight.
 * ArchiveFolder asks ArchiveName for the target path, takes an empty answer as nothing to do, and
 * makes sure the target is free before the single rename. Every way out fills the result and tells
 * the user through Say.
 */
#include "maintenance/archive.h"

#include "flightlog/log_files.h"
#include "maintenance/compl_fn.h"
#include "maintenance/log_rewrite.h"
#include "maintenance/maintenance_strings.h"
#include "model/log_context.h"

#include <QDir>
#include <QFileInfo>

namespace skalorin::maintenance {

QString ArchiveName(const ArchiveRequest &request, model::RandomSource &random) {
  const QString folder = flightlog::WithoutDelimiter(request.folder);
  const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
  const QString last = folder.mid(slash + 1);
  const QString expected = request.vehicleType == model::kVtTyphoonHPlus ? QStringLiteral("Flight2Log")
                                                                         : QStringLiteral("FlightLog");
  // Without a slash, `last` is the whole text, so a bare "FlightLog" passes the name test and only
  // slash < 0 refuses it.
  if (request.end <= 0 || folder.contains(QLatin1String("Telemetry")) || last != expected || slash < 0)
    return {};
  return ComplFN(folder.left(slash + 1) + expected, model::ToQDateTime(request.end), request.suffixType,
                 random);
}

ArchiveResult ArchiveFolder(const ArchiveRequest &request, model::RandomSource &random, Reporter &reporter) {
  using Outcome = ArchiveResult::Outcome;
  ArchiveResult result;
  result.folder = flightlog::WithoutDelimiter(request.folder);
  result.renamed = ArchiveName(request, random);
  if (result.renamed.isEmpty()) {
    Say(reporter, Text(text::RSNOARCH));
    return result;
  }
  // exists() follows links and is false for a dangling one, so isSymLink() is needed to see that
  // the name is taken.
  if (QFileInfo::exists(result.renamed) || QFileInfo(result.renamed).isSymLink()) {
    result.outcome = Outcome::TargetExists;
    Say(reporter, Text(text::RSARCHEXISTS) + QStringLiteral(": ") + result.renamed);
    return result;
  }
  if (!QDir().rename(result.folder, result.renamed)) {
    result.outcome = Outcome::RenameFailed;
    Say(reporter, Text(text::RSNOTRENAME));
    return result;
  }
  result.outcome = Outcome::Renamed;
  Say(reporter, Text(text::RSRENAMED) + QLatin1Char(' ') + result.renamed);
  return result;
}

} // namespace skalorin::maintenance
