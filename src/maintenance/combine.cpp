/*
 * Joins the telemetry, GPS and channel CSV files of several flights into one set under a new
 * flight number. CombineLogs has CombineKind build the bytes of each kind in memory, then looks
 * for one digit that suits all kinds, and only then writes, so a read failure or a lack of free
 * names shows up before anything is written. The lists of kinds and prefixes run in parallel: the
 * same index means the same kind in both.
 */
#include "maintenance/combine.h"

#include "flightlog/log_files.h"
#include "maintenance/cut.h"
#include "maintenance/log_rewrite.h"
#include "maintenance/maintenance_strings.h"
#include "model/line_list.h"

#include <QFileInfo>

namespace skalorin::maintenance {

namespace {

constexpr int kCombineErrorTag = 3302;
constexpr int kGroundStation = 0; // NewCutName's family of the ground-station files

QString KindFile(const QString &prefix, const QString &key) {
  return prefix + key + QStringLiteral(".csv");
}

} // namespace

CombinedKind CombineKind(const QString &prefix, const QStringList &keys, Reporter &reporter) {
  CombinedKind result;
  QByteArray eol;
  bool openLine = false; // the last line written has no line end yet
  for (const QString &key : keys) {
    const QString path = KindFile(prefix, key);
    if (!Exists(path))
      continue;
    model::LineList lines;
    if (!ReadLog(path, lines, kCombineErrorTag, reporter)) {
      // Bytes gathered from earlier files stay in the result, so the caller has to test readFailed
      // before using them.
      result.readFailed = true;
      return result;
    }
    if (result.files == 0)
      eol = lines.eol().toByteArray();
    ++result.files;
    for (qsizetype i = result.files == 1 ? 0 : 1; i < lines.size(); ++i) {
      // The end is added only once another line follows, so a last line without one stays as it
      // was.
      if (openLine)
        result.bytes += eol;
      const QByteArrayView line = lines.lineWithEnd(i);
      result.bytes += line;
      openLine = line.size() == lines.line(i).size();
      ++result.lines;
    }
  }
  return result;
}

CombineResult CombineLogs(const QString &folder, const QString &kpath, const QStringList &keys,
                          model::RandomSource &random, Reporter &reporter, model::FileWriter &writer) {
  CombineResult result;
  if (keys.size() < 2) {
    reporter.status(5, Text(text::ERRSELECT));
    return result;
  }
  const QString dir = flightlog::WithDelimiter(folder);
  const QStringList prefixes = {dir + kpath + QStringLiteral("Telemetry_"),
                                dir + QStringLiteral("RemoteGPS/RemoteGPS_"),
                                dir + QStringLiteral("Remote/Remote_")};
  std::vector<CombinedKind> kinds;
  int joined = 0;
  for (const QString &prefix : prefixes) {
    kinds.push_back(CombineKind(prefix, keys, reporter));
    if (kinds.back().readFailed)
      return result;
    joined += kinds.back().files;
  }
  if (joined == 0) {
    reporter.status(5, Text(text::RSNOCOMBINE));
    reporter.log(Text(text::RSNOCOMBINE));
    return result;
  }

  // One digit for all kinds, so the joined files form one new flight that is nobody's yet.
  const QString last = keys.constLast();
  // With the last key 00012, digit 3 turns Telemetry_00012.csv into Telemetry_30012.csv.
  const int digit = ChooseCutDigit(random, [&](int d) {
    const QString telemetry = KindFile(prefixes[0], last);
    // An unchanged name means the digit already stands there, and the new flight would be the last
    // source flight itself.
    const QString newTelemetry = NewCutName(telemetry, kGroundStation, d, random);
    if (newTelemetry == telemetry)
      return false;
    const QString newKey = flightlog::FlightKeyFromFileName(FileNameOf(newTelemetry), kGroundStation);
    if (!FlightSetIsFree(folder, kpath, newKey))
      return false;
    for (const QString &prefix : prefixes)
      if (Exists(NewCutName(KindFile(prefix, last), kGroundStation, d, random)))
        return false;
    return true;
  });
  if (digit == 0) {
    reporter.status(5, Text(text::RSNOFREENAME));
    reporter.log(Text(text::RSNOFREENAME));
    return result;
  }

  NewFileSet written(writer);
  QString lastFile;
  int lines = 0;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    // A kind without source files gets no file, not an empty one.
    if (kinds[k].files == 0)
      continue;
    const QString target = NewCutName(KindFile(prefixes[qsizetype(k)], last), kGroundStation, digit, random);
    QString error;
    if (!written.write(target, kinds[k].bytes, &error)) {
      written.rollBack();
      reporter.logError(kCombineErrorTag,
                        target + QLatin1Char(' ') + Text(text::RSNOTSAVED) + QStringLiteral(": ") + error);
      return result;
    }
    lines += kinds[k].lines;
    lastFile = target;
    reporter.log(target + QLatin1Char(' ') + Text(text::RSSAVED));
  }
  // Filled only after the last write succeeded, so an empty list tells the caller that no joined
  // flight exists.
  result.files = written.written();
  result.joined = joined;
  result.lines = lines;
  reporter.status(5, lastFile);
  reporter.status(0, QString::number(joined));
  reporter.status(1, QString::number(lines));
  return result;
}

} // namespace skalorin::maintenance
