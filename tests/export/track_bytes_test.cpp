// The KML and GPX writers put out the same bytes however their work is split over threads: a
// flight of a few thousand records (more than one chunk of the row readers and of the element
// writers) with the pilot's path is compared with documents checked in beside this test. The flight
// crosses both kinds of daylight saving change (the autumn hour that comes twice, the spring hour
// that is skipped) and holds the records a writer leaves out.
#include "export/gpx_writer.h"
#include "export/kml_writer.h"

#include "export/track_fixtures.h"
#include "export/xml_check.h"
#include "support/log_folder.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

namespace {

// A small flight of each family, and the ground station's with its pilot's path, markers and an
// absolute track.
struct SmallFlight {
  const char *what;
  int vehicleType;
  QString sub, key, logName;
  QByteArray log;
  bool pilot;
  bool markersAbsolute;
};

std::vector<SmallFlight> SmallFlights() {
  using namespace track_fixtures;
  std::vector<H501Counters> counters(30);
  counters[3].photo = 1;
  counters[6].video = 1;
  counters[8].marker = 2;
  return {
      {"ground station", 5, "", "00001", "Telemetry/Telemetry_00001.csv", GroundStation(30), false, false},
      {"ground station, pilot, markers, absolute", 5, "", "00002", "Telemetry/Telemetry_00002.csv",
       GroundStation(30), true, true},
      {"type 13", 5, "", "00003", "Telemetry/Telemetry_00003.csv", Type13(30), false, false},
      {"Breeze", 90, "Breeze", "17", "17.log", Breeze(30), false, true},
      {"H501", 91, "H501", "2017-05-01_10-11-12", "H501_2017-05-01_10-11-12.csv", H501(30, counters), false,
       false},
  };
}

// The one output of that extension below the folder.
QString OutputOf(const QString &folder, const QString &extension) {
  QStringList found;
  QDirIterator it(folder, {"*." + extension}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext())
    found << it.next();
  EXPECT_EQ(found.size(), 1) << extension.toStdString();
  return found.value(0);
}

} // namespace

// Every family's KML and GPX keep their bytes, and a KMZ holds the very bytes of the KML.
TEST(TrackBytes, EveryFamilysDocumentsKeepTheirBytes) {
  const ZoneGuard berlin("Europe/Berlin");
  const char *const expected[][2] = {
      {"375c8fca144b6008bdf3a5b10a60484af24f9e78b6b530f6b2fcd53199e22d87",
       "f8d132e5638cf96ed1acd08d27d23efbd15b91754b9aabe63fed2f2d46385084"},
      {"c7f71a11a9e7f76db59dcca16027d7ebc37c6360baa5ac690162b071f6ba024d",
       "954043944122e86aa7bdec43df417f0af32d270359147b90e36f4b4b6b2bbd1d"},
      {"3e63d748e0b935fb7e53dfcc23158924d193fafedcf6d2d4d95564f3d1cdde88",
       "20f3c7aee02aa3a8aea3388a321a949283585782beb6f8aedc5ee2bf3c649e07"},
      {"e0b727c0b56bce3b2997790a9573d2f5d1cf1099c9d54a37a16344349447f465",
       "22ee8da4bcf09d82cd5a2ac915dc19d521053e326ef7f1aea3f53d0366beb562"},
      {"3c91ba344c19ac75fd2663745106b364e3c7cd4d6e2298643282e0bee0163cbb",
       "aa847e6d735546f40ba7e36a971e453131cf5ef681524b7872355bb93c615043"},
  };
  const std::vector<SmallFlight> flights = SmallFlights();
  for (std::size_t k = 0; k < flights.size(); ++k) {
    const SmallFlight &c = flights[k];
    SCOPED_TRACE(c.what);
    LogFolder dir;
    const QString folder = c.sub.isEmpty() ? dir.path() : dir.path() + "/" + c.sub;
    dir.write((c.sub.isEmpty() ? "" : c.sub + "/") + c.logName, c.log);
    if (c.pilot)
      dir.write("RemoteGPS/RemoteGPS_" + c.key + ".csv", track_fixtures::RemoteGps(40, 521.0));
    const ExportFlight flight = track_fixtures::Flight(folder, c.key, c.vehicleType);
    ExportSettings settings;
    settings.log.pilotPath = c.pilot;
    settings.markers = c.markersAbsolute;
    settings.distWP = 20;
    if (c.markersAbsolute)
      settings.log.altitudeMode = 0;
    skalorin::NullReporter quiet;
    ASSERT_EQ(MacheKML(flight, settings, quiet), WriteOutcome::Written);
    ASSERT_EQ(MacheGPX(flight, settings, quiet), WriteOutcome::Written);
    const QString kml = OutputOf(dir.path(), "kml"), gpx = OutputOf(dir.path(), "gpx");
    const QByteArray kmlBytes = ReadAll(kml);
    EXPECT_EQ(Sha256(kmlBytes), QString::fromLatin1(expected[k][0]));
    EXPECT_EQ(Sha256(ReadAll(gpx)), QString::fromLatin1(expected[k][1]));

    settings.outFormat = kFormatKmz;
    ASSERT_EQ(MacheKML(flight, settings, quiet), WriteOutcome::Written);
    const QString kmz = OutputOf(dir.path(), "kmz");
    EXPECT_EQ(xml_check::Tool("unzip", {"-t", kmz}).exitCode, 0);
    EXPECT_EQ(xml_check::Tool("unzip", {"-Z1", kmz}).out.trimmed(), QFileInfo(kml).fileName().toUtf8());
    EXPECT_EQ(xml_check::Tool("unzip", {"-p", kmz}).out, kmlBytes);
  }
}
