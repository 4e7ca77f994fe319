#include "app/frame_fixture.h"
#include "app/pages/settings_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/status_bar.h"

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

class ConvertTest : public FrameTest {};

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

TEST_F(ConvertTest, BreezeAndH501FoldersGiveTheirDocumentedNames) {
  LogFolder dir;
  const QString breeze = CopySamples(dir, "Breeze");
  const QString h501 = CopySamples(dir, "H501");
  TForm1 &f = open({breeze});
  f.tabConvert->rgOutFormat->setItemIndex(3); // Dashware falls back to KML for the Breeze
  f.btnConvClick();
  EXPECT_TRUE(QFile::exists(breeze + "/#17.kml"));
  f.cbxLogDir->setText(h501);
  f.SelDirAct(QString());
  ASSERT_EQ(f.lbFlights->count(), 1);
  f.tabConvert->rgOutFormat->setItemIndex(2);
  f.btnConvClick();
  // Beside the folder, named by it.
  EXPECT_TRUE(QFile::exists(dir.path() + "/H5012017-05-01_10-11-12.gpx"));
  EXPECT_TRUE(f.AppLog->lines().contains(dir.path() + "/H5012017-05-01_10-11-12.gpx gespeichert"));
}

TEST_F(ConvertTest, MavlinkFlightsGoToTheReaderWithOnlyTheTrack) {
  LogFolder dir;
  const QString h520 = CopySamples(dir, "H520");
  TForm1 &f = open({h520});
  std::vector<std::array<bool, 4>> calls;
  f.seams.ShowSensorPlus = [&](const QString &file, int index, bool track, bool grid, bool emergency,
                               bool text) {
    EXPECT_EQ(file, h520 + "/2019-10-02_12-01-30.tlog");
    EXPECT_EQ(index, 0);
    calls.push_back({track, grid, emergency, text});
    return true;
  };
  f.btnConvClick();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::array<bool, 4>{true, false, false, false}));
}
