#include "app/app_log.h"
#include "app/frame_fixture.h"
#include "app/pages/settings_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/status_bar.h"
#include <QCheckBox>

#include "export/xml_check.h"
#include "support/log_folder.h"

#include <QAction>
#include <QDirIterator>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

using skalorin::app::TForm1;

namespace {

// A copy of a demo folder, so that the outputs land in the temporary folder.
QString CopySamples(LogFolder &dir, const QString &name) {
  const QString source = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/") + name;
  QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    dir.write(name + "/" + QDir(source).relativeFilePath(file), f.readAll());
  }
  return dir.path() + "/" + name;
}

class ConvertTest : public FrameTest {
protected:
  // The convert button as the user clicks it (a run leaves it disabled until a setting changes).
  static void convert(TForm1 &f) {
    f.btnConv->setEnabled(true);
    QTest::mouseClick(f.btnConv, Qt::LeftButton);
  }
};

} // namespace

TEST_F(ConvertTest, DemoFlightsToEachTrackFormat) {
  struct Case {
    int format;
    const char *suffix, *schema;
  };
  const std::vector<Case> cases = {{0, ".kml", "kml"}, {1, ".kmz", nullptr}, {2, ".gpx", "gpx"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.suffix);
    LogFolder dir;
    const QString folder = CopySamples(dir, "FlightLog");
    TForm1 &f = open({folder});
    ASSERT_EQ(f.lbFlights->count(), 3);
    f.tabConvert->rgOutFormat->setItemIndex(c.format);
    f.cbxText->setText("Demo & Größe");
    auto *button = find<QPushButton>("btnConv");
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    // Flights 1 and 2 have a track; flight 3 has no GPS fix and gives no file.
    const QStringList written = {folder + "/Telemetry00001" + c.suffix,
                                 folder + "/Telemetry00002" + c.suffix};
    for (const QString &file : written) {
      EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
      EXPECT_TRUE(f.AppLog->lines().contains(file + " gespeichert")) << file.toStdString();
      if (c.schema)
        EXPECT_EQ(xml_check::SchemaErrors(file, c.schema == QString("kml") ? xml_check::KmlSchema()
                                                                           : xml_check::GpxSchema()),
                  QString());
    }
    EXPECT_FALSE(QFile::exists(folder + "/Telemetry00003" + c.suffix));
    if (c.format == 1)
      EXPECT_FALSE(QFile::exists(folder + "/Telemetry00001.kml"));
    EXPECT_TRUE(f.StatusBar1->panelText(5).endsWith(" gespeichert"));
    // Both convert controls rest until a setting changes; the folder controls are back.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(f.mnConvert->isEnabled());
    EXPECT_TRUE(f.lbFlights->isEnabled());
    EXPECT_TRUE(f.cbxLogDir->isEnabled());
    EXPECT_TRUE(f.cbxText->items().contains("Demo & Größe"));
    form.reset();
  }
}

TEST_F(ConvertTest, AKmzRunKeepsTheKmlOfAnEarlierRun) {
  LogFolder dir;
  const QString folder = CopySamples(dir, "FlightLog");
  TForm1 &f = open({folder});
  f.tabConvert->rgOutFormat->setItemIndex(0);
  convert(f);
  const QString kml = folder + "/Telemetry00001.kml";
  QFile earlier(kml);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  const QByteArray bytes = earlier.readAll();
  earlier.close();

  f.tabConvert->rgOutFormat->setItemIndex(1);
  convert(f);
  EXPECT_TRUE(QFile::exists(folder + "/Telemetry00001.kmz"));
  // The packing never writes a .kml of its own, so it has none to remove: the user's file stays.
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), bytes);
}

TEST_F(ConvertTest, BreezeAndH501FoldersGiveTheirDocumentedNames) {
  LogFolder dir;
  const QString breeze = CopySamples(dir, "Breeze");
  const QString h501 = CopySamples(dir, "H501");
  TForm1 &f = open({breeze});
  f.tabConvert->rgOutFormat->setItemIndex(3); // Dashware falls back to KML for the Breeze
  convert(f);
  EXPECT_TRUE(QFile::exists(breeze + "/#17.kml"));
  f.cbxLogDir->setText(h501);
  f.SelDirAct(QString());
  ASSERT_EQ(f.lbFlights->count(), 1);
  f.tabConvert->rgOutFormat->setItemIndex(2);
  convert(f);
  // Beside the folder, named by it.
  EXPECT_TRUE(QFile::exists(dir.path() + "/H5012017-05-01_10-11-12.gpx"));
  EXPECT_TRUE(f.AppLog->lines().contains(dir.path() + "/H5012017-05-01_10-11-12.gpx gespeichert"));
}

// A MAVLink flight goes to its reader with only the track on: the track beside the .tlog, no CSV of
// the decoded values (the table display's) and no table read.
TEST_F(ConvertTest, MavlinkFlightsGoToTheReaderWithOnlyTheTrack) {
  LogFolder dir;
  const QString h520 = CopySamples(dir, "H520");
  TForm1 &f = open({h520});
  f.tabData->cbMAVasCSV->setChecked(true);
  const qsizetype tables = f.AppLog->lines().filter(" MAVlink Datensätze").size();
  convert(f);
  EXPECT_TRUE(QFile::exists(h520 + "/2019-10-02_12-01-30.kml"));
  EXPECT_TRUE(f.AppLog->lines().contains(h520 + "/2019-10-02_12-01-30.kml gespeichert"));
  EXPECT_EQ(f.StatusBar1->panelText(5), h520 + "/2019-10-02_12-01-30.tlog");
  EXPECT_FALSE(QFile::exists(h520 + "/2019-10-02_12-01-30.csv"));
  EXPECT_EQ(f.AppLog->lines().filter(" MAVlink Datensätze").size(), tables);
}

// The run writes what the user saw when it started: a setting changed while it runs (the MAVLink
// reader lets pending events run) does not reach the MAVLink track.
TEST_F(ConvertTest, MavlinkTracksAreWrittenWithTheSettingsOfTheRunsStart) {
  LogFolder dir;
  const QString h520 = CopySamples(dir, "H520");
  TForm1 &f = open({h520});
  f.tabConvert->rgOutFormat->setItemIndex(2);
  QMetaObject::invokeMethod(
      &f, [&f] { f.tabConvert->rgOutFormat->setItemIndex(0); }, Qt::QueuedConnection);
  convert(f);
  EXPECT_TRUE(QFile::exists(h520 + "/2019-10-02_12-01-30.gpx"));
  EXPECT_FALSE(QFile::exists(h520 + "/2019-10-02_12-01-30.kml"));
}

namespace {

QList<QByteArray> FileLines(const QString &path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  QList<QByteArray> lines = f.readAll().split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  for (QByteArray &l : lines)
    l = l.trimmed();
  return lines;
}

// The first record of a telemetry log that flies with GPS (flight mode 3 in the demo flights).
QList<QByteArray> FirstFlyingRecord(const QString &telemetry) {
  const QList<QByteArray> lines = FileLines(telemetry);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QList<QByteArray> f = lines[i].split(',');
    if (f.size() > 20 && f[17] == "3" && f[5].toDouble() != 0)
      return f;
  }
  return {};
}

} // namespace

TEST_F(ConvertTest, DemoFlightsToDashwareRaceRenderAndWaypoints) {
  LogFolder dir;
  const QString folder = CopySamples(dir, "FlightLog");
  TForm1 &f = open({folder});
  ASSERT_EQ(f.lbFlights->count(), 3);
  const QList<QByteArray> record = FirstFlyingRecord(folder + "/Telemetry/Telemetry_00001.csv");
  ASSERT_FALSE(record.isEmpty());
  const auto convert = [&](int format) {
    f.tabConvert->rgOutFormat->setItemIndex(format);
    auto *button = find<QPushButton>("btnConv");
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
  };

  // Dashware: three leading columns, then the record's own from field 1 on; the first row written is
  // the first flying record with GPS, at distance 0 from it. Flight 3 has no GPS: no file.
  convert(3);
  const QList<QByteArray> dash = FileLines(folder + "/Telemetry00001dashw.csv");
  ASSERT_GT(dash.size(), 10);
  const QList<QByteArray> header = dash[0].split(',');
  EXPECT_EQ(header.mid(0, 4), (QList<QByteArray>{"distance_from_start", "datetime", "altitude", "fsk_rssi"}));
  EXPECT_EQ(header[6], "ascent");
  const QList<QByteArray> row = dash[1].split(',');
  ASSERT_EQ(row.size(), header.size());
  EXPECT_EQ(row[0], "0.0");
  EXPECT_TRUE(row[1].startsWith("2019-05-12 14:")) << row[1].constData();
  EXPECT_EQ(row.mid(3, 5), record.mid(1, 5)); // rssi .. longitude
  EXPECT_EQ(row[10], "1");                    // gps_used "true"
  EXPECT_EQ(row.mid(11), record.mid(9));
  EXPECT_TRUE(f.AppLog->lines().contains(folder + "/Telemetry00002dashw.csv gespeichert"));
  EXPECT_FALSE(QFile::exists(folder + "/Telemetry00003dashw.csv"));

  // RaceRender: the same first record in its fifteen columns.
  convert(4);
  const QList<QByteArray> rr = FileLines(folder + "/Telemetry00001_rr.csv");
  ASSERT_GT(rr.size(), 10);
  EXPECT_EQ(rr[0], "# RaceRender Data");
  EXPECT_EQ(rr[2].split(',').size(), 15);
  const QList<QByteArray> rrRow = rr[3].split(',');
  ASSERT_EQ(rrRow.size(), 15);
  EXPECT_EQ(rrRow[1].toDouble(), record[6].toDouble());
  EXPECT_EQ(rrRow[2].toDouble(), record[5].toDouble());
  EXPECT_EQ(rrRow[3], record[4]);
  EXPECT_EQ(rrRow[4], "0.0");

  // Waypoints: the first is that record; the list replaces an earlier one; flight 3 is reported.
  convert(5);
  const QList<QByteArray> ccc = FileLines(folder + "/Telemetry00001CCC");
  ASSERT_GT(ccc.size(), 12);
  EXPECT_EQ(ccc[1], "\"way_points\": [");
  const qsizetype lat =
      ccc.indexOf("\"latitude\": " + QByteArray::number(record[5].toDouble(), 'g', 15) + ",");
  EXPECT_GT(lat, 0) << "the first waypoint's latitude";
  EXPECT_TRUE(f.AppLog->lines().contains(folder + "/Telemetry00002CCC gespeichert"));
  EXPECT_TRUE(f.AppLog->lines().contains("'11430: Fehler! Ungültige oder fehlende Daten/Einstellungen"));

  // Converting again keeps the video-overlay files and says so.
  QFile::remove(folder + "/Telemetry00002dashw.csv");
  const QByteArray before = FileLines(folder + "/Telemetry00001dashw.csv").join('\n');
  convert(3);
  EXPECT_EQ(FileLines(folder + "/Telemetry00001dashw.csv").join('\n'), before);
  EXPECT_TRUE(
      f.AppLog->lines().contains(folder + "/Telemetry00001dashw.csv existiert bereits, nicht ersetzt"));
  EXPECT_TRUE(QFile::exists(folder + "/Telemetry00002dashw.csv"));
}

TEST_F(ConvertTest, BreezeFlightToRaceRender) {
  LogFolder dir;
  const QString breeze = CopySamples(dir, "Breeze");
  TForm1 &f = open({breeze});
  f.tabConvert->rgOutFormat->setItemIndex(4);
  convert(f);
  const QList<QByteArray> rr = FileLines(breeze + "/#17_rr.csv");
  ASSERT_GT(rr.size(), 10);
  EXPECT_EQ(rr[2], "# DroneSN:BR1A0000C4EA5F71");
  EXPECT_EQ(rr[4].split(',').size(), 15);
}
