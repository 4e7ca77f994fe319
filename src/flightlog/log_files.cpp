/*
 * Maps paths to log folders, file names to flight keys, and keys back to file paths.
 * FlightKeyFromFileName strips the prefix and extension that the path builders further down put
 * back, so a change to one side needs the same change on the other. The work is done on text with
 * "/" as separator; only MantisQFile asks the file system.
 */
#include "flightlog/log_files.h"

#include <QFileInfo>
#include <QStringList>

namespace skalorin::flightlog {

namespace {

const QString kSlash = QStringLiteral("/");

// The folder part of a path, with its trailing "/".
QString FolderPart(const QString &path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QString() : path.left(slash + 1);
}

QString FileNamePart(const QString &path) {
  // Without a slash lastIndexOf gives -1, so mid(0) returns the whole text.
  return path.mid(path.lastIndexOf('/') + 1);
}

// The extension with its dot ("" when the name has none), as the platform's file-name helpers see it.
QString ExtensionOf(const QString &name) {
  const qsizetype dot = name.lastIndexOf('.');
  return dot < 0 ? QString() : name.mid(dot);
}

QString WithoutExtension(const QString &name) {
  const qsizetype dot = name.lastIndexOf('.');
  return dot < 0 ? name : name.left(dot);
}

// The components up to and including `last`, each followed by "/".
QString JoinUpTo(const QStringList &parts, qsizetype last) {
  QString result;
  // An absolute path splits into an empty first part, which restores the leading "/":
  // "/a/FlightLog/x" with last = 2 gives "/a/FlightLog/".
  for (qsizetype i = 0; i <= last; ++i)
    result += parts[i] + kSlash;
  return result;
}

// Index of the deepest component (the last one never counts) that begins with `prefix`, or -1.
qsizetype DeepestComponent(const QStringList &parts, const QString &prefix) {
  // The last part is a file name, or empty after a trailing "/". A path ending in "FlightLog"
  // without a slash therefore finds nothing here, and GetFlightLogDir returns it unchanged.
  for (qsizetype i = parts.size() - 2; i >= 0; --i)
    if (parts[i].startsWith(prefix))
      return i;
  return -1;
}

} // namespace

QString WithDelimiter(const QString &folder) {
  return folder.endsWith('/') ? folder : folder + kSlash;
}

QString WithoutDelimiter(const QString &folder) {
  QString result = folder;
  // Repeated slashes go too: "/a//" becomes "/a", while the size test keeps the root.
  while (result.size() > 1 && result.endsWith('/'))
    result.chop(1);
  return result;
}

LogDirChoice GetFlightLogDir(const QString &path) {
  const QStringList parts = path.split('/');
  if (parts.size() >= 2) {
    // Tested before "FlightLog", so it wins even where a FlightLog folder lies deeper in the path.
    // Both are prefix matches: "FlightLog_old" counts as well.
    if (const qsizetype hit = DeepestComponent(parts, QStringLiteral("Flight2Log")); hit >= 0)
      return {JoinUpTo(parts, hit), 10};
    if (const qsizetype hit = DeepestComponent(parts, QStringLiteral("FlightLog")); hit >= 0)
      return {JoinUpTo(parts, hit), 0};
  }
  // A file in a subfolder of a ground station's log folder that is not named FlightLog.
  if (parts.size() >= 3) {
    static const QStringList subfolders = {QStringLiteral("Telemetry"), QStringLiteral("Remote"),
                                           QStringLiteral("RemoteGPS"), QStringLiteral("Sensor")};
    // "/logs/Telemetry/Telemetry_1.csv" has 4 parts, so joining up to index 1 gives "/logs/". The
    // last part must not be empty: a path that ends at the subfolder itself is not moved up.
    if (subfolders.contains(parts[parts.size() - 2]) && !parts.last().isEmpty())
      return {JoinUpTo(parts, parts.size() - 3), 0};
  }
  const QString name = FileNamePart(path);
  if (ExtensionOf(name) == QLatin1String(".log"))
    return {FolderPart(path), 90};
  if (name.startsWith(QLatin1String("H501_")) && ExtensionOf(name) == QLatin1String(".csv"))
    return {FolderPart(path), 91};
  // The path comes back as given, perhaps without a trailing "/"; the path builders add it through
  // WithDelimiter.
  return {path, 0};
}

QString FlightKeyFromFileName(const QString &fileName, int vehicleType) {
  switch (vehicleType) {
  case 11: {
    QString key = WithoutExtension(fileName);
    for (const char *prefix : {"Sensor_", "yuneec_"}) {
      // The prefix is matched in any letter case and cut at its first occurrence, wherever that
      // is: "Sensor_0012.txt" gives "0012".
      const qsizetype at = key.indexOf(QLatin1String(prefix), 0, Qt::CaseInsensitive);
      if (at >= 0)
        key.remove(at, qsizetype(qstrlen(prefix)));
    }
    return key;
  }
  case 12:
  // The whole base name is the key, so H520File and BreezeFile need to add only folder and
  // extension.
  case 90:
    return WithoutExtension(fileName);
  case 91:
    // The text between "H501_" and ".csv", also where the recorder wrote a month or day of one digit.
    return WithoutExtension(fileName).mid(5);
  // Keeps just the ASCII digits of the name: "Telemetry_00012.csv" gives "00012", leading zeros
  // included.
  default: {
    QString digits;
    for (const QChar c : fileName)
      if (c >= '0' && c <= '9')
        digits += c;
    return digits;
  }
  }
}

// kpath is joined as it stands, so it must be empty or bring its own trailing "/".
QString TelemetryFile(const QString &folder, const QString &kpath, const QString &key) {
  return WithDelimiter(folder) + kpath + QStringLiteral("Telemetry_") + key + QStringLiteral(".csv");
}

QString RemoteGPSFile(const QString &folder, const QString &key) {
  return WithDelimiter(folder) + QStringLiteral("RemoteGPS/RemoteGPS_") + key + QStringLiteral(".csv");
}

QString RemoteFile(const QString &folder, const QString &key) {
  return WithDelimiter(folder) + QStringLiteral("Remote/Remote_") + key + QStringLiteral(".csv");
}

QString SensorFile(const QString &folder, const QString &key) {
  return WithDelimiter(folder) + QStringLiteral("Sensor/Sensor_") + key + QStringLiteral(".bin");
}

QString BreezeFile(const QString &folder, const QString &key) {
  return WithDelimiter(folder) + key + QStringLiteral(".log");
}

QString MantisQFile(const QString &folder, const QString &key) {
  const QString sensor = WithDelimiter(folder) + QStringLiteral("Sensor_") + key + QStringLiteral(".txt");
  // The key does not say which of the two prefixes the file had, so the disk decides; with both
  // present the "Sensor_" file wins. The "yuneec_" path is returned without a check and may name
  // no existing file.
  if (QFileInfo::exists(sensor))
    return sensor;
  return WithDelimiter(folder) + QStringLiteral("yuneec_") + key + QStringLiteral(".log");
}

QString H520File(const QString &folder, const QString &key) {
  return WithDelimiter(folder) + key + QStringLiteral(".tlog");
}

QString H501File(const QString &folder, const QString &key) {
  return WithDelimiter(folder) + QStringLiteral("H501_") + key + QStringLiteral(".csv");
}

} // namespace skalorin::flightlog
