#include "export/gpx_writer.h"
#include "export/kml_writer.h"

#include "export/track_fixtures.h"
#include "export/xml_check.h"
#include "support/fifo.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace skalorin::exporter;
using namespace track_fixtures;
using skalorin::RecordingReporter;
using xml_check::Kind;

namespace {

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines that name a written file.
QStringList Saved(const RecordingReporter &reporter) {
  return reporter.lines.filter(QStringLiteral(" gespeichert"));
}

int Count(const QByteArray &doc, const char *what) {
  return int(doc.count(what));
}

// The texts of every element of that name, read back with a strict XML reader.
QStringList ElementTexts(const QByteArray &doc, const QString &name) {
  QStringList out;
  QXmlStreamReader xml(doc);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
      out << xml.readElementText();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return out;
}

// The file validates and gpsbabel reads `track` back as its first track points, `extra` more after
// them (the pilot's path), and `waypoints` way-points.
void ExpectReadBack(const QString &format, const QString &file, const std::vector<Position> &track, int extra,
                    int waypoints) {
  SCOPED_TRACE(file.toStdString());
  const QString schema = format == "kml" ? xml_check::KmlSchema() : xml_check::GpxSchema();
  EXPECT_EQ(xml_check::SchemaErrors(file, schema), QString());
  QString error;
  const auto points = xml_check::BabelPoints(format, file, Kind::Tracks, &error);
  EXPECT_EQ(error, QString());
  ASSERT_EQ(points.size(), track.size() + std::size_t(extra));
  for (std::size_t i = 0; i < track.size(); ++i) {
    EXPECT_NEAR(points[i].lat, track[i].lat, 1e-6) << i;
    EXPECT_NEAR(points[i].lon, track[i].lon, 1e-6) << i;
  }
  EXPECT_EQ(xml_check::BabelPoints(format, file, Kind::Waypoints).size(), std::size_t(waypoints));
}

struct FamilyCase {
  const char *what;
  int vehicleType;
  QString sub; // folder of the flight below the temporary folder ("" for the folder itself)
  QString key, logName;
  QByteArray log;
  int pilotPoints;  // RemoteGPS records, 0 for none
  QString kml, gpx; // outputs, relative to the temporary folder
};

std::vector<FamilyCase> Families() {
  return {
      {"ground station", 5, "", "00001", "Telemetry/Telemetry_00001.csv", GroundStation(20), 0,
       "Telemetry00001.kml", "Telemetry00001.gpx"},
      {"ground station with RemoteGPS", 5, "", "00002", "Telemetry/Telemetry_00002.csv", GroundStation(20),
       12, "Telemetry00002.kml", "Telemetry00002.gpx"},
      {"type 13", 5, "", "00003", "Telemetry/Telemetry_00003.csv", Type13(20), 0, "Telemetry00003.kml",
       "Telemetry00003.gpx"},
      {"Breeze", 90, "Breeze", "17", "17.log", Breeze(20), 0, "Breeze/#17.kml", "Breeze/#17.gpx"},
      {"H501", 91, "H501", "2017-05-01_10-11-12", "H501_2017-05-01_10-11-12.csv", H501(20), 0,
       "H5012017-05-01_10-11-12.kml", "H5012017-05-01_10-11-12.gpx"},
  };
}

ExportFlight WriteFlight(LogFolder &dir, const FamilyCase &c) {
  const QString folder = c.sub.isEmpty() ? dir.path() : dir.path() + "/" + c.sub;
  dir.write((c.sub.isEmpty() ? "" : c.sub + "/") + c.logName, c.log);
  if (c.pilotPoints > 0)
    dir.write("RemoteGPS/RemoteGPS_" + c.key + ".csv", RemoteGps(c.pilotPoints));
  return Flight(folder, c.key, c.vehicleType);
}

} // namespace

TEST(TrackWriters, EveryFamilyValidatesAndReadsBack) {
  for (const FamilyCase &c : Families()) {
    SCOPED_TRACE(c.what);
    LogFolder dir;
    const ExportFlight flight = WriteFlight(dir, c);
    ExportSettings settings;
    settings.trackName = "Flug";
    RecordingReporter reporter;
    EXPECT_EQ(MacheKML(flight, settings, reporter), WriteOutcome::Written);
    EXPECT_EQ(MacheGPX(flight, settings, reporter), WriteOutcome::Written);
    const QString kml = dir.path() + "/" + c.kml, gpx = dir.path() + "/" + c.gpx;
    ASSERT_TRUE(QFile::exists(kml));
    ASSERT_TRUE(QFile::exists(gpx));
    EXPECT_EQ(Saved(reporter), QStringList({kml + " gespeichert", gpx + " gespeichert"}));
    // KML: start and landing way-points, the pilot's path as a line after the track.
    ExpectReadBack("kml", kml, Track(20), c.pilotPoints, 2);
    // GPX: "Start" and "Stop", the pilot's path as a second track.
    ExpectReadBack("gpx", gpx, Track(20), c.pilotPoints, 2);
    const QByteArray doc = ReadAll(kml);
    EXPECT_EQ(Count(doc, "<when>"), 22); // 20 track points, start and landing
    EXPECT_EQ(Count(doc, "<gx:coord>"), 20);

    // The track drawn down to the ground is as valid.
    LogFolder extrudedDir;
    ExportSettings extruded = settings;
    extruded.log.extrude = true;
    ASSERT_EQ(MacheKML(WriteFlight(extrudedDir, c), extruded, reporter), WriteOutcome::Written);
    const QString extrudedKml = extrudedDir.path() + "/" + c.kml;
    EXPECT_EQ(Count(ReadAll(extrudedKml), "<extrude>1</extrude>"), 1);
    EXPECT_EQ(xml_check::SchemaErrors(extrudedKml, xml_check::KmlSchema()), QString());
  }
}

TEST(TrackWriters, PointsOffTheGlobeAreLeftOut) {
  // Record 3 of every family lies north of the pole, record 8 beyond 180 degrees east; the pilot's
  // path has a point north of the pole too. Both writers leave those out and keep the rest.
  struct OffGlobe {
    int firstLine;                     // the line of record 0
    QByteArray lat3, north, lon, east; // texts in records 3 and 8 and what they become
  };
  const auto offGlobe = [](const FamilyCase &c) -> OffGlobe {
    if (c.vehicleType == 90)
      return {9, ",480003000,", ",950003000,", ",110000000,", ",1810000000,"};
    if (c.vehicleType == 91)
      return {1, ";48.0003000;", ";95.0003000;", ";11.0000000;", ";181.0000000;"};
    return {1, ",48.0003000,", ",95.0003000,", ",11.0000000,", ",181.0000000,"};
  };
  for (FamilyCase c : Families()) {
    SCOPED_TRACE(c.what);
    const OffGlobe off = offGlobe(c);
    QList<QByteArray> lines = c.log.split('\n');
    lines[off.firstLine + 3].replace(off.lat3, off.north);
    lines[off.firstLine + 8].replace(off.lon, off.east);
    c.log = lines.join('\n');
    LogFolder dir;
    const ExportFlight flight = WriteFlight(dir, c);
    if (c.pilotPoints > 0) {
      QList<QByteArray> pilot = RemoteGps(c.pilotPoints).split('\n');
      pilot[1 + 4].replace(",47.9990000,", ",91.9990000,");
      dir.write("RemoteGPS/RemoteGPS_" + c.key + ".csv", pilot.join('\n'));
    }
    RecordingReporter reporter;
    ASSERT_EQ(MacheKML(flight, ExportSettings{}, reporter), WriteOutcome::Written);
    ASSERT_EQ(MacheGPX(flight, ExportSettings{}, reporter), WriteOutcome::Written);
    std::vector<Position> track = Track(20);
    track.erase(track.begin() + 8);
    track.erase(track.begin() + 3);
    const int pilot = std::max(c.pilotPoints - 1, 0);
    ExpectReadBack("kml", dir.path() + "/" + c.kml, track, pilot, 2);
    ExpectReadBack("gpx", dir.path() + "/" + c.gpx, track, pilot, 2);
  }
}

TEST(TrackWriters, TenPointsGiveNoFileElevenDo) {
  for (const FamilyCase &base : Families()) {
    SCOPED_TRACE(base.what);
    for (int count : {10, 11}) {
      FamilyCase c = base;
      c.log = c.vehicleType == 90   ? Breeze(count)
              : c.vehicleType == 91 ? H501(count)
              : c.key == "00003"    ? Type13(count)
                                    : GroundStation(count);
      LogFolder dir;
      const ExportFlight flight = WriteFlight(dir, c);
      RecordingReporter reporter;
      const WriteOutcome want = count == 10 ? WriteOutcome::NoFile : WriteOutcome::Written;
      EXPECT_EQ(MacheKML(flight, ExportSettings{}, reporter), want) << count;
      EXPECT_EQ(MacheGPX(flight, ExportSettings{}, reporter), want) << count;
      EXPECT_EQ(QFile::exists(dir.path() + "/" + c.kml), count == 11);
      EXPECT_EQ(QFile::exists(dir.path() + "/" + c.gpx), count == 11);
      if (count == 10)
        EXPECT_EQ(Saved(reporter), QStringList());
    }
  }
}

TEST(TrackWriters, NamesWithMarkupAndUmlautsStayReadable) {
  LogFolder dir;
  const FamilyCase c = Families()[0];
  const ExportFlight flight = WriteFlight(dir, c);
  ExportSettings settings;
  settings.trackName = u"Flug <1> & \"Größe\" 'ß'"_qs;
  RecordingReporter reporter;
  ASSERT_EQ(MacheKML(flight, settings, reporter), WriteOutcome::Written);
  ASSERT_EQ(MacheGPX(flight, settings, reporter), WriteOutcome::Written);
  for (const QString &file : {dir.path() + "/" + c.kml, dir.path() + "/" + c.gpx}) {
    const QByteArray doc = ReadAll(file);
    EXPECT_TRUE(doc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE(doc.contains("&ouml;"));
    EXPECT_TRUE(ElementTexts(doc, "name").contains(settings.trackName)) << doc.left(2000).toStdString();
  }
  EXPECT_EQ(xml_check::SchemaErrors(dir.path() + "/" + c.kml, xml_check::KmlSchema()), QString());
  EXPECT_EQ(xml_check::SchemaErrors(dir.path() + "/" + c.gpx, xml_check::GpxSchema()), QString());
}

TEST(KmlWriter, FlightModeMarkersAndDistanceWaypoints) {
  using telemetry_rows::Rec;
  // Modes 5, 3, 3, 12, then 3 again: "Angle mode" at the second record, "Emergency" at the fourth,
  // "Angle mode" at the fifth; the first record never gives one.
  std::vector<Rec> recs = telemetry_rows::GpsFlight(0, 20);
  const int modes[] = {5, 3, 3, 12, 3};
  for (int i = 0; i < 5; ++i)
    recs[std::size_t(i)].mode = modes[i];
  for (bool markers : {false, true}) {
    SCOPED_TRACE(markers);
    LogFolder dir;
    dir.write("Telemetry/Telemetry_00001.csv", telemetry_rows::Telemetry(recs));
    ExportSettings settings;
    settings.markers = markers;
    settings.distWP = 30; // a way-point every 3 steps of 11.1 m
    RecordingReporter reporter;
    ASSERT_EQ(MacheKML(Flight(dir.path(), "00001", 5), settings, reporter), WriteOutcome::Written);
    const QString file = dir.path() + "/Telemetry00001.kml";
    const QByteArray doc = ReadAll(file);
    EXPECT_EQ(xml_check::SchemaErrors(file, xml_check::KmlSchema()), QString());
    const QStringList names = ElementTexts(doc, "name");
    EXPECT_EQ(names.count("Angle mode"), 2);
    EXPECT_EQ(names.count("Emergency"), 1);
    EXPECT_EQ(doc.contains("#waypoint"), markers);
    EXPECT_EQ(doc.contains("<Style id=\"waypoint\">"), markers);
    // 19 steps of 11.12 m: the sum passes 30 m at every third step.
    EXPECT_EQ(Count(doc, "<styleUrl>#waypoint</styleUrl>"), markers ? 6 : 0);
    // Each marker placemark lies at a track point.
    const auto waypoints = xml_check::BabelPoints("kml", file, Kind::Waypoints);
    EXPECT_EQ(waypoints.size(), std::size_t(2 + 3 + (markers ? 6 : 0)));
  }
}

TEST(KmlWriter, ALongFlightKeepsItsOrderAcrossTheReadersChunks) {
  const ZoneGuard berlin("Europe/Berlin"); // the records' local times, two hours ahead of UTC in May
  using telemetry_rows::Rec;
  // Thousands of records, read a few thousand lines at a time on the worker threads: the mode
  // changes from 12 to 6 just across the first chunk's end (line 2048 is record 2047), the
  // distance sums on across them, the short lines are told in their order.
  std::vector<Rec> recs = telemetry_rows::GpsFlight(0, 5000);
  recs[2047].mode = 12;
  recs[2048].mode = 6;
  QByteArray log = telemetry_rows::Telemetry(recs);
  for (const char *before : {"\r\n20190512 15:15:00", "\r\n20190512 14:35:00"})
    log.insert(log.indexOf(before) + 2, QByteArray(before + 2, 17) + ":500,short\r\n");
  LogFolder dir;
  dir.write("Telemetry/Telemetry_00001.csv", log);
  ExportSettings settings;
  settings.markers = true;
  settings.distWP = 30; // a way-point every 3 steps of 11.1 m
  RecordingReporter reporter;
  ASSERT_EQ(MacheKML(Flight(dir.path(), "00001", 5), settings, reporter), WriteOutcome::Written);
  const QByteArray doc = ReadAll(dir.path() + "/Telemetry00001.kml");
  const QStringList coords = ElementTexts(doc, "coord"), whens = ElementTexts(doc, "when");
  ASSERT_EQ(coords.size(), 5000);
  ASSERT_EQ(whens.size(), 5000 + 2 + 1666 + 3); // and start, landing, way-points, mode markers
  EXPECT_EQ(coords[2048], "11.00000000 48.20480000 2058.0");
  EXPECT_EQ(coords[4999], "11.00000000 48.49990000 5009.0");
  EXPECT_EQ(whens[2048 + 1], "2019-05-12T12:34:08.000Z"); // after the start point's
  const QStringList names = ElementTexts(doc, "name");
  EXPECT_EQ(names.count("Emergency"), 1);
  EXPECT_EQ(names.count("Smart mode"), 1);
  EXPECT_EQ(names.count("Angle mode"), 1);
  EXPECT_EQ(Count(doc, "<styleUrl>#waypoint</styleUrl>"), 1666); // 4999 steps, one every third
  const QStringList unused = reporter.lines.filter("nicht benutzt");
  EXPECT_EQ(unused, QStringList({"nicht benutzt: 20190512 14:35:00:500,short",
                                 "nicht benutzt: 20190512 15:15:00:500,short"}));
}

TEST(KmlWriter, H501CounterEventsArePhotoAndInfoMarkers) {
  const ZoneGuard berlin("Europe/Berlin");
  LogFolder dir;
  std::vector<H501Counters> counters(20);
  counters[3].photo = 1;
  counters[4].photo = 1; // no new value: no marker
  counters[6].video = 1;
  counters[8].marker = 2;
  dir.write("H501/H501_2017-05-01_10-11-12.csv", H501(20, counters));
  RecordingReporter reporter;
  ASSERT_EQ(MacheKML(Flight(dir.path() + "/H501", "2017-05-01_10-11-12", 91), ExportSettings{}, reporter),
            WriteOutcome::Written);
  const QByteArray doc = ReadAll(dir.path() + "/H5012017-05-01_10-11-12.kml");
  const QStringList names = ElementTexts(doc, "name");
  EXPECT_EQ(names.count("photo"), 1);
  EXPECT_EQ(names.count("video"), 1);
  EXPECT_EQ(names.count("marker"), 1);
  EXPECT_EQ(Count(doc, "<styleUrl>#photo</styleUrl>"), 2);
  // Times of day on the date of the flight key, in UTC (summer time in Berlin: two hours back).
  EXPECT_TRUE(doc.contains("<when>2017-05-01T08:11:12Z</when>")) << doc.toStdString();
}

TEST(KmlWriter, PilotPathOnAndOff) {
  for (bool pilot : {false, true}) {
    LogFolder dir;
    const FamilyCase c = Families()[1];
    const ExportFlight flight = WriteFlight(dir, c);
    ExportSettings settings;
    settings.log.pilotPath = pilot;
    RecordingReporter reporter;
    ASSERT_EQ(MacheKML(flight, settings, reporter), WriteOutcome::Written);
    const QByteArray doc = ReadAll(dir.path() + "/" + c.kml);
    EXPECT_EQ(doc.contains("<name>RemoteGPS</name>"), pilot);
    EXPECT_EQ(doc.contains("<description>RemoteGPS_00002.csv</description>"), pilot);
    EXPECT_EQ(doc.contains("<LineString>"), pilot);
  }
}

// A FIFO named like the flight's RemoteGPS file is no pilot path: KML and GPX are written without it,
// as for a flight without the file, and nothing waits on it.
TEST(KmlWriter, AFifoNamedLikeTheRemoteGpsFileGivesNoPilotPath) {
  LogFolder dir;
  const FamilyCase c = Families()[1];
  const ExportFlight flight = WriteFlight(dir, c);
  const QString fifo = dir.path() + "/RemoteGPS/RemoteGPS_" + c.key + ".csv";
  ASSERT_TRUE(QFile::remove(fifo));
  MakeFifo(fifo);
  ExportSettings settings;
  settings.log.pilotPath = true;
  RecordingReporter reporter;
  const FifoWatch watch({fifo});
  ASSERT_EQ(MacheKML(flight, settings, reporter), WriteOutcome::Written);
  ASSERT_EQ(MacheGPX(flight, settings, reporter), WriteOutcome::Written);
  EXPECT_FALSE(ReadAll(dir.path() + "/" + c.kml).contains("<name>RemoteGPS</name>"));
  EXPECT_FALSE(ReadAll(dir.path() + "/" + c.gpx).contains("RemoteGPS_"));
  EXPECT_FALSE(reporter.lines.join('\n').contains("RemoteGPS_")) << reporter.lines.join('\n').toStdString();
}

TEST(KmlWriter, AbsoluteAltitudeAddsTheGroundHeightToEveryPoint) {
  struct Case {
    bool remoteGps;
    int altitudeType;
    const char *mode;
    const char *firstCoord;
  };
  // RemoteGPS at 521.0 m: a ground height of 520.0 m; the first record flies at 10.0 m.
  const std::vector<Case> cases = {
      {true, 0, "absolute", "11.00000000 48.00000000 530.00"},
      {false, 0, "relativeToGround", "11.00000000 48.00000000 10.0"},
      {true, 1, "relativeToGround", "11.00000000 48.00000000 10.0"},
      {true, 2, "clampToGround", "11.00000000 48.00000000 10.0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    LogFolder dir;
    dir.write("Telemetry/Telemetry_00001.csv", GroundStation(20));
    if (c.remoteGps)
      dir.write("RemoteGPS/RemoteGPS_00001.csv", RemoteGps(60, 521.0));
    ExportSettings settings;
    settings.log.altitudeMode = c.altitudeType;
    settings.log.pilotPath = false;
    RecordingReporter reporter;
    ASSERT_EQ(MacheKML(Flight(dir.path(), "00001", 5), settings, reporter), WriteOutcome::Written);
    const QByteArray doc = ReadAll(dir.path() + "/Telemetry00001.kml");
    EXPECT_EQ(ElementTexts(doc, "altitudeMode"), QStringList{c.mode});
    EXPECT_EQ(ElementTexts(doc, "coord").value(0), c.firstCoord);
    EXPECT_FALSE(doc.contains("altitudeOffset"));
  }
}

TEST(KmlWriter, KmzHoldsTheDocumentAndNoKmlIsLeft) {
  LogFolder dir;
  const ExportFlight flight = WriteFlight(dir, Families()[0]);
  ExportSettings settings;
  settings.outFormat = kFormatKmz;
  RecordingReporter reporter;
  ASSERT_EQ(MacheKML(flight, settings, reporter), WriteOutcome::Written);
  const QString kmz = dir.path() + "/Telemetry00001.kmz";
  EXPECT_FALSE(QFile::exists(dir.path() + "/Telemetry00001.kml"));
  EXPECT_EQ(reporter.lines, QStringList{kmz + " gespeichert"});
  const auto list = xml_check::Tool("unzip", {"-Z1", kmz});
  EXPECT_EQ(list.out.trimmed(), "Telemetry00001.kml");
  EXPECT_EQ(xml_check::Tool("unzip", {"-t", kmz}).exitCode, 0);
  const auto content = xml_check::Tool("unzip", {"-p", kmz});
  EXPECT_EQ(Count(content.out, "<gx:coord>"), 20);
}

TEST(TrackWriters, ShortAndBrokenLinesAreSkippedNotTheFile) {
  QByteArray log = GroundStation(20);
  log.insert(log.indexOf("\r\n20190512 14:00:05") + 2, "20190512 14:00:04:500,1,2,3\r\n\x01\xff<&>\r\n");
  LogFolder dir;
  dir.write("Telemetry/Telemetry_00001.csv", log);
  RecordingReporter kmlReport, gpxReport;
  ASSERT_EQ(MacheKML(Flight(dir.path(), "00001", 5), ExportSettings{}, kmlReport), WriteOutcome::Written);
  ASSERT_EQ(MacheGPX(Flight(dir.path(), "00001", 5), ExportSettings{}, gpxReport), WriteOutcome::Written);
  EXPECT_EQ(kmlReport.lines.value(0), "nicht benutzt: 20190512 14:00:04:500,1,2,3");
  EXPECT_EQ(gpxReport.lines.filter("'10897: ungültige Daten").size(), 2);
  ExpectReadBack("kml", dir.path() + "/Telemetry00001.kml", Track(20), 0, 2);
  ExpectReadBack("gpx", dir.path() + "/Telemetry00001.gpx", Track(20), 0, 2);
}

TEST(TrackWriters, MissingLogIsReported) {
  LogFolder dir;
  const ExportFlight flight = Flight(dir.path(), "00009", 5);
  for (auto writer : {MacheKML, MacheGPX}) {
    RecordingReporter reporter;
    EXPECT_EQ(writer(flight, ExportSettings{}, reporter, skalorin::model::AtomicWriter()),
              WriteOutcome::Missing);
    EXPECT_EQ(reporter.lines, QStringList{flight.logPath + " nicht vorhanden"});
    EXPECT_EQ(reporter.panel(5), flight.logPath + " nicht vorhanden");
  }
}

TEST(GpxWriter, GroundHeightStartAndStop) {
  LogFolder dir;
  // The first record flies at 10.0 m; RemoteGPS at 521.0 m gives a ground height of 520.0 m.
  dir.write("Telemetry/Telemetry_00001.csv", GroundStation(20));
  dir.write("RemoteGPS/RemoteGPS_00001.csv", RemoteGps(60, 521.0));
  for (bool pilot : {true, false}) {
    SCOPED_TRACE(pilot);
    QFile::remove(dir.path() + "/Telemetry00001.gpx");
    ExportSettings settings;
    settings.log.pilotPath = pilot;
    settings.log.altitudeMode = 2; // the GPX adds the ground height whatever the KML mode
    RecordingReporter reporter;
    ASSERT_EQ(MacheGPX(Flight(dir.path(), "00001", 5), settings, reporter), WriteOutcome::Written);
    const QByteArray doc = ReadAll(dir.path() + "/Telemetry00001.gpx");
    const QStringList ele = ElementTexts(doc, "ele");
    // Start (the first point's height), Stop, then the track.
    EXPECT_EQ(ele.value(0), "530.00");
    EXPECT_EQ(ele.value(1), pilot ? "521.0" : "549.00");
    EXPECT_EQ(ele.value(2), "530.00");
    EXPECT_EQ(ElementTexts(doc, "name").mid(1, 2), QStringList({"Start", "Stop"}));
    EXPECT_EQ(ElementTexts(doc, "name").last(), pilot ? "RemoteGPS_00001.csv" : "Telemetry_00001.csv");
    EXPECT_EQ(xml_check::SchemaErrors(dir.path() + "/Telemetry00001.gpx", xml_check::GpxSchema()), QString());
  }
}

TEST(GpxWriter, AnExistingFileIsLeftAlone) {
  LogFolder dir;
  const ExportFlight flight = WriteFlight(dir, Families()[0]);
  const QString gpx = dir.path() + "/Telemetry00001.gpx";
  dir.write("Telemetry00001.gpx", "mine");
  RecordingReporter reporter;
  EXPECT_EQ(MacheGPX(flight, ExportSettings{}, reporter), WriteOutcome::Exists);
  EXPECT_EQ(ReadAll(gpx), "mine");
  EXPECT_EQ(reporter.lines, QStringList{gpx + " existiert bereits, nicht ersetzt"});
  EXPECT_TRUE(reporter.statusCalls.empty());
  // A KML of that name is replaced.
  dir.write("Telemetry00001.kml", "old");
  EXPECT_EQ(MacheKML(flight, ExportSettings{}, reporter), WriteOutcome::Written);
  EXPECT_NE(ReadAll(dir.path() + "/Telemetry00001.kml"), "old");
}

TEST(GpxWriter, BreezeNeedsTheGpsFix) {
  LogFolder dir;
  dir.write("17.log", Breeze(20, 11)); // bit 7 clear on every record
  RecordingReporter reporter;
  EXPECT_EQ(MacheGPX(Flight(dir.path(), "17", 90), ExportSettings{}, reporter), WriteOutcome::NoFile);
  EXPECT_EQ(MacheKML(Flight(dir.path(), "17", 90), ExportSettings{}, reporter), WriteOutcome::Written);
}

TEST(TrackWriters, TimesAreUtcByTheRulesOfTheRecordsDate) {
  // Berlin: summer time in May (two hours), standard time in January (one hour).
  const ZoneGuard berlin("Europe/Berlin");
  using telemetry_rows::Rec;
  for (const auto &[month, utcHour] : {std::pair{"05", "12"}, std::pair{"01", "13"}}) {
    QByteArray log = GroundStation(20);
    log.replace("20190512 ", QByteArray("2019") + month + "12 ");
    LogFolder dir;
    dir.write("Telemetry/Telemetry_00001.csv", log);
    RecordingReporter reporter;
    ASSERT_EQ(MacheKML(Flight(dir.path(), "00001", 5), ExportSettings{}, reporter), WriteOutcome::Written);
    ASSERT_EQ(MacheGPX(Flight(dir.path(), "00001", 5), ExportSettings{}, reporter), WriteOutcome::Written);
    const QString day = QStringLiteral("2019-%1-12T%2:00:00").arg(month, utcHour);
    EXPECT_EQ(ElementTexts(ReadAll(dir.path() + "/Telemetry00001.kml"), "when").value(1), day + ".000Z");
    EXPECT_EQ(ElementTexts(ReadAll(dir.path() + "/Telemetry00001.gpx"), "time").value(0), day + "Z");
  }
}
