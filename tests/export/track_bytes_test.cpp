// The KML and GPX writers put out the same bytes however their work is split over threads: a
// flight of a few thousand records (more than one chunk of the row readers and of the element
// writers) with the pilot's path is compared with documents checked in beside this test. The flight
// crosses both kinds of daylight saving change (the autumn hour that comes twice, the spring hour
// that is skipped) and holds the records a writer leaves out.
#include "export/gpx_writer.h"
#include "export/kml_writer.h"

#include "export/track_fixtures.h"
#include "support/log_folder.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <ctime>

using namespace skalorin::exporter;

namespace {

constexpr int kRecords = 2600;
constexpr int kPilotRecords = 1100;

// Record i: 2019-10-27 from 01:40:00 every two seconds (into the hour that comes twice), from record
// 1800 on 2020-03-29 from 01:50:00 every second (across the skipped hour). Every so often a record
// that names no position, flies too high, lies off the globe, has its coordinate in 1e-7 degree or
// beyond eight decimals, changes the flight mode, or is cut short.
QByteArray Record(int i) {
  const bool spring = i >= 1800;
  const int s = spring ? 50 * 60 + (i - 1800) : 40 * 60 + 2 * i;
  const QString time = QString::asprintf("%s %02d:%02d:%02d:%03d", spring ? "20200329" : "20191027",
                                         1 + s / 3600, s / 60 % 60, s % 60, (i % 7) * 111);
  if (i % 61 == 30)
    return time.toLatin1() + ",short";
  QString lat = QString::asprintf("%.7f", 48 + i * 1e-5), lon = QString::asprintf("%.7f", 11 - i * 1e-5);
  QString alt = QString::asprintf("%d.%d", 20 + i % 90, i % 10);
  if (i % 59 == 3)
    lat = lon = QStringLiteral("0");
  else if (i % 73 == 5)
    lat = QString::number(481234567 + i);
  else if (i % 79 == 6)
    lat = QStringLiteral("90.000000001");
  else if (i % 83 == 7)
    lon = QStringLiteral("179.999999999");
  else if (i % 67 == 8)
    lon = QStringLiteral("-0.00000004");
  if (i % 71 == 9)
    alt = QStringLiteral("8000");
  const int mode = i % 50 == 0 ? 6 : i % 131 == 0 ? 12 : 3;
  return (time + QStringLiteral(",-60,15.%1,0,%2,%3,%4,2.%5,true,3,12,0.1,%6.5,-0.2,15,65,85,%7,0,5,0,1.0")
                     .arg(i % 10)
                     .arg(alt, lat, lon)
                     .arg(i % 9)
                     .arg(i % 360)
                     .arg(mode))
      .toLatin1();
}

// The records a test may add beside those of Record: off the globe (latitude 95, longitude 180 and
// beyond), which only the GPX expected document holds as input.
QByteArray OffGlobeRecord(int i) {
  QByteArray line = Record(i);
  QList<QByteArray> f = line.split(',');
  if (f.size() < 22)
    return line;
  if (i % 97 == 11)
    f[5] = "95.0000000";
  else if (i % 89 == 12)
    f[6] = "180.0000000";
  else if (i % 101 == 13)
    f[6] = "-181.0000000";
  return f.join(',');
}

QByteArray Telemetry(bool offGlobe) {
  QByteArray out = telemetry_rows::kHeader + "\r\n";
  for (int i = 0; i < kRecords; ++i)
    out += (offGlobe ? OffGlobeRecord(i) : Record(i)) + "\r\n";
  return out;
}

// The pilot's path: a second apart from 01:39:00 on the first day, standing near the take-off point,
// some records without a position or with an altitude that is no plain number.
QByteArray Pilot(bool offGlobe) {
  QByteArray out = "time,longitude,latitude,altitude,accuracy,speed,angle\r\n";
  for (int i = 0; i < kPilotRecords; ++i) {
    const int s = 39 * 60 + i;
    QString lat = QString::asprintf("%.7f", 47.999 + i * 1e-6), lon = QStringLiteral("11.0000000");
    QString alt = QString::asprintf("%.1f", 521 + (i % 5) * 0.1);
    if (i % 53 == 1)
      lat = lon = QStringLiteral("0");
    if (i % 47 == 2)
      alt = QStringLiteral("1e2");
    if (offGlobe && i % 43 == 3)
      lat = QStringLiteral("91.5");
    out += QStringLiteral("20191027 %1:%2:%3:000,%4,%5,%6,300,0.0,10.0\r\n")
               .arg(1 + s / 3600, 2, 10, QChar('0'))
               .arg(s / 60 % 60, 2, 10, QChar('0'))
               .arg(s % 60, 2, 10, QChar('0'))
               .arg(lon, lat, alt)
               .toLatin1();
  }
  return out;
}

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The document equals the checked-in one; when it does not, it is kept beside the temporary folder
// for a look at the difference.
void ExpectSameBytes(const QByteArray &actual, const QString &expectedName) {
  const QString expectedPath = QStringLiteral(SKALORIN_SOURCE_DIR "/tests/export/expected/") + expectedName;
  const QByteArray expected = ReadAll(expectedPath);
  if (actual == expected)
    return;
  const QString kept = QDir::temp().filePath(expectedName);
  QFile f(kept);
  if (f.open(QIODevice::WriteOnly))
    f.write(actual);
  ADD_FAILURE() << expectedName.toStdString() << " differs (" << actual.size() << " bytes against "
                << expected.size() << "); written to " << kept.toStdString();
}

struct WriterCase {
  const char *expected;
  bool offGlobe;
  bool gpx;
  ExportSettings settings;
};

ExportSettings MarkersAbsolute() {
  ExportSettings s;
  s.markers = true;
  s.log.altitudeMode = 0;
  return s;
}

} // namespace

TEST(TrackBytes, LongFlightAcrossZoneChangesIsWrittenAsExpected) {
  const ZoneGuard berlin("Europe/Berlin");
  const WriterCase cases[] = {
      {"zone_changes.gpx", true, true, ExportSettings{}},
      {"zone_changes.kml", false, false, ExportSettings{}},
      {"zone_changes_markers_absolute.kml", false, false, MarkersAbsolute()},
  };
  for (const WriterCase &c : cases) {
    SCOPED_TRACE(c.expected);
    LogFolder dir;
    dir.write("Telemetry/Telemetry_00001.csv", Telemetry(c.offGlobe));
    dir.write("RemoteGPS/RemoteGPS_00001.csv", Pilot(c.offGlobe));
    skalorin::NullReporter quiet;
    const ExportFlight flight = track_fixtures::Flight(dir.path(), "00001", 5);
    ASSERT_EQ(c.gpx ? MacheGPX(flight, c.settings, quiet) : MacheKML(flight, c.settings, quiet),
              WriteOutcome::Written);
    ExpectSameBytes(ReadAll(dir.path() + (c.gpx ? "/Telemetry00001.gpx" : "/Telemetry00001.kml")),
                    c.expected);
  }
}

namespace {

// A flight long enough that every writer reads it in several blocks, its records as above (the
// seconds running on into the day), with the pilot's path.
QByteArray LongTelemetry(int records) {
  QByteArray out = telemetry_rows::kHeader + "\r\n";
  for (int i = 0; i < records; ++i)
    out += OffGlobeRecord(i) + "\r\n";
  return out;
}

QString Sha256(const QByteArray &bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

TEST(TrackBytes, FlightOfManyBlocksGivesTheSameFilesAndMessages) {
  const ZoneGuard berlin("Europe/Berlin");
  LogFolder dir;
  dir.write("Telemetry/Telemetry_00001.csv", LongTelemetry(70000));
  dir.write("RemoteGPS/RemoteGPS_00001.csv", Pilot(true));
  const ExportFlight flight = track_fixtures::Flight(dir.path(), "00001", 5);
  struct Case {
    int format;
    const char *output;
    const char *file, *messages; // SHA-256 of the file and of the log and panel texts
  };
  const Case cases[] = {
      {kFormatKml, "Telemetry00001.kml", "39e49e7810a0a3b957376c47e61998b8320a2cb897abb6d1e07fee3f4408ce04",
       "b383df7376ef7db6a8fee3f8283843f35bffc96ccb1e3e75a2efcd810c515052"},
      {kFormatGpx, "Telemetry00001.gpx", "be088d3efb2ad952f2f323cb3e8c06f4491ec63dddd1df5838eb758268462f01",
       "6731fd0ae5b181272cb7c84686ba42502f4723709df1fc43f2b2a6e9d4b16005"},
      {kFormatDashware, "Telemetry00001dashw.csv",
       "29db7b93d6aa82892bc7558979ffb20a871936b2ae9b07889b87936cb73b87e2",
       "3b8bf32753bd07f5459f9231ae7e450f3bbdce333e80f1f578cfe947bdc790d8"},
      {kFormatRaceRender, "Telemetry00001_rr.csv",
       "9f2f330f2c05ba7d333b1db3df2858d9c9431b997089033d838e281f8e9c350f",
       "a48eaece082596dbd2cc38c934a2d0b82f85f5082f6aa4d138ec9863191ed87a"},
      {kFormatCcc, "Telemetry00001CCC", "338a8dcaf0a51e8999571121886be816ba482a3859c58832d7a8e08d65c5d771",
       "35a5ed81fca04f4331877b11584d6168084ce47929bad4cf0eed4ef48ee9e132"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.output);
    ExportSettings settings;
    settings.outFormat = c.format;
    settings.markers = c.format == kFormatKml;
    skalorin::RecordingReporter said;
    ASSERT_NE(WriterOf(WriterFor(5, c.format)), nullptr);
    EXPECT_EQ(WriterOf(WriterFor(5, c.format))(flight, settings, said), WriteOutcome::Written);
    QString messages = said.lines.join(u'\n');
    for (const auto &[panel, text] : said.statusCalls)
      messages += QString::number(panel) + u' ' + text + u'\n';
    messages.replace(dir.path(), QStringLiteral("<folder>"));
    EXPECT_EQ(Sha256(ReadAll(dir.path() + "/" + c.output)), QString::fromLatin1(c.file));
    EXPECT_EQ(Sha256(messages.toUtf8()), QString::fromLatin1(c.messages));
  }
}
