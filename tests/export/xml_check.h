#pragma once

// Checks of written KML and GPX files with the tools users load them into: xmllint against the
// published schemas, and gpsbabel reading the points back.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// Readable QStrings in test failures.
inline void PrintTo(const QString &s, std::ostream *os) {
  *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os) {
  *os << '{';
  for (const QString &s : l)
    *os << " \"" << s.toStdString() << '"';
  *os << " }";
}

namespace xml_check {

inline QString SchemaPath(const char *relative) {
  return QStringLiteral(SKALORIN_THIRD_PARTY_DIR "/schemas/") + QLatin1String(relative);
}
inline QString KmlSchema() {
  return SchemaPath("kml/kml22gx.xsd");
}
inline QString GpxSchema() {
  return SchemaPath("gpx/gpx11.xsd");
}

struct Run {
  int exitCode = -1;
  QByteArray out, err;
};

inline Run Tool(const QString &program, const QStringList &args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  return Run{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
             p.readAllStandardError()};
}

// Empty when the file validates; else what xmllint said.
inline QString SchemaErrors(const QString &file, const QString &schema) {
  const Run r = Tool(QStringLiteral("xmllint"), {QStringLiteral("--nonet"), QStringLiteral("--noout"),
                                                 QStringLiteral("--schema"), schema, file});
  return r.exitCode == 0 ? QString() : QString::fromUtf8(r.err + r.out);
}

struct Point {
  double lat = 0, lon = 0;
};

enum class Kind { Waypoints, Tracks };

// The way-points or the track points gpsbabel reads from the file ("kml" or "gpx"), in file order;
// empty with `error` set when it fails.
inline std::vector<Point> BabelPoints(const QString &format, const QString &file, Kind kind,
                                      QString *error = nullptr) {
  const QString what = kind == Kind::Waypoints ? QStringLiteral("-w") : QStringLiteral("-t");
  const Run r = Tool(QStringLiteral("gpsbabel"),
                     {what, QStringLiteral("-i"), format, QStringLiteral("-f"), file, QStringLiteral("-o"),
                      QStringLiteral("unicsv"), QStringLiteral("-F"), QStringLiteral("-")});
  std::vector<Point> points;
  if (r.exitCode != 0) {
    if (error)
      *error = QString::fromUtf8(r.err);
    return points;
  }
  const QList<QByteArray> lines = r.out.split('\n');
  if (lines.isEmpty())
    return points;
  const QList<QByteArray> header = lines[0].trimmed().split(',');
  const qsizetype lat = header.indexOf("Latitude"), lon = header.indexOf("Longitude");
  if (lat < 0 || lon < 0) {
    if (error)
      *error = QStringLiteral("no coordinates in: ") + QString::fromUtf8(lines[0]);
    return points;
  }
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QList<QByteArray> f = lines[i].trimmed().split(',');
    if (f.size() > std::max(lat, lon))
      points.push_back(Point{f[lat].toDouble(), f[lon].toDouble()});
  }
  return points;
}

} // namespace xml_check
