/*
 * Tries a folder against the layouts one after another: each try lists files by mask, checks their
 * content where a name alone does not settle it, and turns the accepted names into flight keys.
 * The first try that yields a key fixes the layout and vehicle type, and the later ones then
 * return at once. Files that cannot be opened are counted over all tries, so the end can tell an
 * empty folder from one whose files failed.
 */
#include "flightlog/folder_probe.h"

#include "flightlog/log_files.h"
#include "model/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace skalorin::flightlog {

namespace {

constexpr qint64 kMantisQScanLimit = 1024 * 1024;

// Keys that differ only in letter case compare equal and keep the order in which they were listed.
void SortKeys(QStringList &keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
}

// Runs one layout's probe: every file of `masks` that `accept` takes gives a flight key.
template <typename Accept>
void Probe(FolderProbe &probe, const QString &dir, const QStringList &masks, int vehicleType, Accept accept) {
  QStringList files;
  for (const QString &mask : masks)
    ListFilesInDir(dir, mask, files);
  for (const QString &file : files) {
    switch (accept(file)) {
    case FileCheck::Accepted:
      probe.keys << FlightKeyFromFileName(QFileInfo(file).fileName(), vehicleType);
      break;
    case FileCheck::Unreadable:
      // This counts failed checks: an unreadable "yuneec_1.log" in a folder without keys so far
      // fails under "*.log" and again under "yuneec_*", which adds 2.
      ++probe.problems;
      break;
    case FileCheck::Rejected:
      break;
    }
  }
}

FileCheck AcceptAll(const QString &) {
  return FileCheck::Accepted;
}

} // namespace

void ReportUnreadable(Reporter &reporter, const QString &file) {
  const QString text = file + QStringLiteral(" nicht vorhanden");
  reporter.status(5, text);
  reporter.log(text);
}

void ListFilesInDir(const QString &folder, const QString &mask, QStringList &list) {
  QDir dir(folder);
  // An empty mask leaves no filter, and QDir then lists every file.
  dir.setNameFilters(mask.split(';', Qt::SkipEmptyParts));
  dir.setFilter(QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive);
  dir.setSorting(QDir::Name);
  for (const QString &name : dir.entryList())
    list << dir.filePath(name);
}

FileCheck IsBreezeLog(const QString &file) {
  QFile f;
  if (!model::OpenRegularFile(f, file))
    return FileCheck::Unreadable;
  const QByteArray head = f.read(32);
  // The size test also rejects a short or failed read.
  return head.size() == 32 && head.startsWith("YC") ? FileCheck::Accepted : FileCheck::Rejected;
}

bool IsMantisQData(const QByteArray &data, bool whole, const QString &file, Reporter &reporter) {
  const auto *b = reinterpret_cast<const unsigned char *>(data.constData());
  const qsizetype size = data.size();
  qsizetype pos = 0;
  // The size is signed, so data under 21 bytes gives a bound of 0 or less and the loop does not
  // start. Inside it, both header bytes can be read without a further check.
  while (pos < size - 20) {
    if (b[pos++] != 0xFD)
      continue;
    const unsigned length = b[pos++];
    if (length != 9)
      continue;
    // Flags, sequence, system, component, message id, 9 payload bytes, checksum, next time stamp.
    if (pos + 27 > size) {
      // A record cut off by the scan limit is no format error, so only one running past the real
      // end of the file is logged.
      if (whole)
        reporter.log(file + QStringLiteral(" Check if Mantis Q failed, wrong record format"));
      return false;
    }
    // r[0] is the byte after the length, so the payload starts at r[8]; its first four bytes are
    // the custom mode, which puts type at r[12] and autopilot at r[13].
    const unsigned char *r = b + pos;
    if (r[4] == 1 && r[5] == 0 && r[6] == 0 && r[7] == 0 && r[12] == 2 && r[13] == 12)
      return true;
    // 8 header bytes, 9 of payload, 2 of checksum and 8 of time stamp: a record at 0 has pos 2
    // here and the next one is looked for at 29.
    pos += 27;
  }
  return false;
}

FileCheck IsMantisQ(const QString &file, Reporter &reporter) {
  QFile f;
  if (!model::OpenRegularFile(f, file))
    return FileCheck::Unreadable;
  const QByteArray data = f.read(kMantisQScanLimit);
  const bool whole = f.atEnd();
  return IsMantisQData(data, whole, file, reporter) ? FileCheck::Accepted : FileCheck::Rejected;
}

FolderProbe CheckNumTurns(const QString &folder, int defaultVehicleType, Reporter &reporter) {
  const QString dir = WithDelimiter(folder);
  FolderProbe probe;
  probe.vehicleType = defaultVehicleType;

  auto run = [&](Layout layout, const QString &where, const QStringList &masks, int vehicleType,
                 auto accept) {
    if (probe.count() > 0)
      return;
    Probe(probe, where, masks, vehicleType, accept);
    if (probe.count() > 0) {
      // Set only on a hit, so a folder without flights keeps Layout::None and the default type.
      probe.layout = layout;
      probe.vehicleType = vehicleType;
    }
  };
  auto breeze = [&](const QString &file) {
    const FileCheck check = IsBreezeLog(file);
    if (check == FileCheck::Unreadable)
      ReportUnreadable(reporter, file);
    return check;
  };
  auto mantisQ = [&](const QString &file) {
    const FileCheck check = IsMantisQ(file, reporter);
    if (check == FileCheck::Unreadable)
      ReportUnreadable(reporter, file);
    return check;
  };

  const QStringList telemetry{QStringLiteral("Telemetry_*.csv")};
  run(Layout::TelemetrySubfolder, dir + kTelemetryPath, telemetry, defaultVehicleType, AcceptAll);
  run(Layout::TelemetryDirect, dir, telemetry, defaultVehicleType, AcceptAll);
  // Must check content: "*.log" also matches "yuneec_*.log", and taking those here would keep the
  // Mantis Q probe from running.
  run(Layout::Breeze, dir, {QStringLiteral("*.log")}, 90, breeze);
  run(Layout::MantisQ, dir, {QStringLiteral("Sensor_*"), QStringLiteral("yuneec_*")}, 11, mantisQ);
  run(Layout::H520, dir, {QStringLiteral("*.tlog")}, 12, AcceptAll);
  run(Layout::H501, dir, {QStringLiteral("H501_*.csv")}, 91, AcceptAll);

  // TelemetryFile puts kpath between folder and name, so it has to be empty when the files lie in
  // the folder itself.
  if (probe.layout == Layout::TelemetryDirect)
    probe.kpath.clear();
  SortKeys(probe.keys);
  if (probe.count() == 0 && probe.problems > 0)
    reporter.log(Reporter::errorLine(13797, QStringLiteral("Valid files missing in CheckNumTurns")));
  return probe;
}

} // namespace skalorin::flightlog
