/*
 * Runs the commands for MAVLink logs: splitting, the message list, the altitude table, and opening
 * a log with its track and CSV output. Small logs are built frame by frame, larger ones come from
 * the H520 demo. A callback answers the open dialog with the source, the command writes its
 * results, and the test checks files, status bar, log or table. Where results land beside the
 * source, the source lies in dir, so the samples stay untouched.
 */
#include "frame_fixture.h"

#include "app/pages/details_page.h"
#include "app/pages/settings_pages.h"
#include "app/widgets/check_group.h"
#include "app/widgets/status_bar.h"
#include "details/table_context.h"
#include "mavlink/frames.h"
#include "views/details_model.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace skalorin::app;
using namespace skalorin::mavlink::testing;

namespace {

// One ATTITUDE frame of 28 payload bytes with the boot time in milliseconds at offset 0. All
// frames carry the same stamp, so only the boot time tells them apart.
QByteArray attitude(std::uint32_t bootMs) {
  return Stamp(kStamp0) + V2(30, PayloadBuilder(28).put<std::uint32_t>(0, bootMs));
}

// ASSERT needs a void function and leaves only this one: on failure the test goes on without the
// file.
void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A missing file reads as empty without a failure of its own, so a comparison with expected bytes
// reports it.
QByteArray readFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MavlinkToolsTest : public FrameTest {
protected:
  TForm1 &openPicking(const QString &file) {
    TForm1 &f = open();
    // The callback outlives this call, so it holds a copy of the path; each title it is asked with
    // is added to titles.
    desktop->openAnswer = [this, file](const QString &title, const QString &, const QString &) {
      titles << title;
      return file;
    };
    return f;
  }
  QTemporaryDir dir;
  QStringList titles;
};

} // namespace

// The details table's model, as the table shows it.
static skalorin::views::DetailsModel *detailsModel(skalorin::app::TForm1 &f) {
  // The cast is unchecked: it holds only while the table is given a DetailsModel directly, with no
  // proxy model between.
  return static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model());
}

TEST_F(MavlinkToolsTest, SplitWritesNewPiecesOnlyAndNeverReplacesOne) {
  const QString source = dir.filePath(QStringLiteral("flight.tlog"));
  // The boot time falls from 101000 to 2000 ms between the two halves, and this step back is where
  // the log is split.
  const QByteArray first = attitude(100000) + attitude(101000);
  const QByteArray second = attitude(2000) + attitude(3000);
  writeFile(source, first + second);
  TForm1 &f = openPicking(source);
  f.mnSplit->trigger();
  EXPECT_EQ(titles, QStringList{QStringLiteral("Sensordatei PX4 öffnen...")});
  EXPECT_EQ(readFile(dir.filePath(QStringLiteral("flight_1.tlog"))), first);
  EXPECT_EQ(readFile(dir.filePath(QStringLiteral("flight_2.tlog"))), second);
  EXPECT_EQ(f.StatusBar1->panelText(5), QStringLiteral("2 aufgeteilte Dateien angelegt"));
  EXPECT_TRUE(f.AppLog->lines().contains(QStringLiteral("flight_2.tlog neu angelegt")));

  // flight_1.tlog is left from the first run, so the second must stop there before it writes any
  // piece; the changed content of flight_2.tlog would show an overwrite.
  writeFile(dir.filePath(QStringLiteral("flight_2.tlog")), "mine");
  QTest::mouseClick(f.tabData->btnSplit, Qt::LeftButton);
  EXPECT_EQ(f.StatusBar1->panelText(5),
            QStringLiteral("flight_1.tlog existiert bereits, nichts geschrieben"));
  EXPECT_EQ(readFile(dir.filePath(QStringLiteral("flight_2.tlog"))), QByteArray("mine"));
}

TEST_F(MavlinkToolsTest, ConsistentLogIsNotSplit) {
  const QString source = dir.filePath(QStringLiteral("even.tlog"));
  // From 1000 to 2000 ms the time only rises, so there is one piece and the folder keeps its one
  // file.
  writeFile(source, attitude(1000) + attitude(2000));
  TForm1 &f = openPicking(source);
  f.mnSplit->trigger();
  EXPECT_EQ(f.StatusBar1->panelText(5), QStringLiteral("even.tlog konsistent - kein Split notwendig"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("even.tlog")});
}

TEST_F(MavlinkToolsTest, MessageListGoesToTheLogAndTheChosenFile) {
  const QString source =
      QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/") +
      QDir(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520")).entryList({"*.tlog"}).value(0);
  TForm1 &f = openPicking(source);
  const QString target = dir.filePath(QStringLiteral("list.csv"));
  QString proposed;
  // The proposed name is only recorded; the list is written to target, which keeps the samples
  // folder unchanged.
  desktop->saveAnswer = [&](const QString &, const QString &name, const QString &) {
    proposed = name;
    return target;
  };
  f.mnMAVlist->trigger();
  EXPECT_TRUE(proposed.endsWith(QFileInfo(source).completeBaseName() + QStringLiteral("_MAVmsgList.csv")));
  const QList<QByteArray> lines = readFile(target).split('\n');
  ASSERT_GT(lines.size(), 2);
  EXPECT_EQ(lines[0], QByteArray("MsgID,MsgID,*,MAVlink Message"));
  EXPECT_EQ(lines[1], QByteArray("0,$000,x,HEARTBEAT"));
  EXPECT_TRUE(f.AppLog->lines().contains(QStringLiteral("0\t$000\tx\tHEARTBEAT")));
  EXPECT_EQ(f.StatusBar1->panelText(5), QStringLiteral("Übertragene MAVlink Message Typen"));
  EXPECT_EQ(f.pcMain->currentIndex(), 6);
}

TEST_F(MavlinkToolsTest, SpecialCommandWritesTheAltitudeTableBesideTheLog) {
  const QString source = dir.filePath(QStringLiteral("alt.tlog"));
  QByteArray t;
  // Three frames of message 141 with times 0, 1000000 and 2000000 at offset 0 and the value 1.0 at
  // offset 8.
  for (int i = 0; i < 3; ++i)
    t += Stamp(kStamp0) +
         V2(141, PayloadBuilder(32).put<std::uint64_t>(0, 1000000ULL * i).put<float>(8, 1.0f));
  writeFile(source, t);
  TForm1 &f = openPicking(source);
  f.tabCommon->btnSpecial->setVisible(true);
  QTest::mouseClick(f.tabCommon->btnSpecial, Qt::LeftButton);
  EXPECT_TRUE(readFile(dir.filePath(QStringLiteral("alt_alt.csv"))).startsWith("Time,alt [24]"));
  EXPECT_EQ(f.StatusBar1->panelText(5),
            dir.filePath(QStringLiteral("alt_alt.csv")) + QStringLiteral(" gespeichert"));
}

// Only ".csv" in lower case is a PX4 sensor CSV: a MAVLink log named ".CSV" goes to the MAVLink reader,
// which shows its frames and, with the track option on, writes its track beside it.
TEST_F(MavlinkToolsTest, OpenedFileGoesToTheMavlinkReaderUnlessItIsACsv) {
  const QString source = dir.filePath(QStringLiteral("Sensor_1.CSV"));
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog"), source));
  TForm1 &f = openPicking(source);
  f.tabConvert->cbSensorKML->setChecked(true);
  f.mnSensorPX4->trigger();
  EXPECT_EQ(detailsModel(f)->context().kind, skalorin::details::TableKind::MAVLink);
  EXPECT_GT(detailsModel(f)->rowCount(), 100);
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Sensor_1.kml"))));
  EXPECT_TRUE(
      f.AppLog->lines().contains(QString::number(detailsModel(f)->rowCount()) + " MAVlink Datensätze"));
}

TEST_F(MavlinkToolsTest, MessageFilterSwitchesADecoderOff) {
  // The demo H520 flight, copied so that its CSV is written beside the copy.
  const QString source = dir.filePath(QStringLiteral("flight.tlog"));
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog"), source));
  TForm1 &f = openPicking(source);
  f.tabData->cbMAVasCSV->setChecked(true);
  // Opens the log again on each call, which writes the CSV anew under the current filter, then
  // counts the rows with message id 30. For lines that are too short value() yields an empty
  // field.
  const auto attitudeRows = [&] {
    f.mnSensorPX4->trigger();
    int rows = 0;
    for (const QByteArray &line : readFile(dir.filePath(QStringLiteral("flight.csv"))).split('\n'))
      rows += line.split(',').value(59) == "30" ? 1 : 0; // field 59: the message id
    return rows;
  };
  // Without rows here the zero below would prove nothing.
  EXPECT_GT(attitudeRows(), 0);
  f.tabData->MAVmsg->setChecked(4, false); // ATTITUDE (30)
  EXPECT_EQ(attitudeRows(), 0);
  EXPECT_GT(static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())->rowCount(),
            0); // the frames stay in the table
}

// A MAVLink file opened from the menu over an open ground-station folder: the vehicle caption names the
// file's vehicle, not the folder's; its CSV names none.
TEST_F(MavlinkToolsTest, OpenedFileNamesItsOwnVehicle) {
  const QString source = dir.filePath(QStringLiteral("flight.tlog"));
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog"), source));
  TForm1 &f = open({QStringLiteral(SKALORIN_SOURCE_DIR "/samples/FlightLog")});
  const QString folderVehicle = f.StaticText1->text();
  ASSERT_FALSE(folderVehicle.isEmpty());
  QString picked = source;
  // Captured by reference: assigning picked later makes the same menu action open the CSV.
  desktop->openAnswer = [&](const QString &, const QString &, const QString &) { return picked; };
  f.tabData->cbMAVasCSV->setChecked(true);
  f.mnSensorPX4->trigger();
  EXPECT_EQ(f.StaticText1->text(), "Yuneec H520");
  // A click on the flight shown before the file shows that flight again.
  const int shown = f.lbFlights->currentRow();
  ASSERT_GE(shown, 0);
  const QRect item = f.lbFlights->visualItemRect(f.lbFlights->item(shown));
  // The row is still current from before, so no row change occurs; the click itself must bring the
  // flight back.
  QTest::mouseClick(f.lbFlights->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_EQ(f.StaticText1->text(), folderVehicle);
  EXPECT_EQ(
      static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())->table().context.kind,
      skalorin::details::TableKind::Telemetry);
  f.mnSensorPX4->trigger();

  picked = dir.filePath(QStringLiteral("flight.csv"));
  ASSERT_TRUE(QFile::exists(picked));
  // The caption is filled by hand first, so the empty text below shows that opening the CSV
  // cleared it.
  f.StaticText1->setText(folderVehicle);
  f.mnSensorPX4->trigger();
  EXPECT_EQ(f.StaticText1->text(), "");
}
