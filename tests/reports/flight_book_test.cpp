/*
 * Checks the flight book from the folder walk to the output lines. ListFlightBook collects one
 * family's files, SummariseFlightBook reads them and fills the same book with blocks and totals,
 * and the Write functions turn it into text or CSV, so the steps have to run in that order. Each
 * test that reads logs builds its own FixtureTree, and the expected values follow from its
 * contents. Books filled by hand cover the empty book and the totals.
 */
#include <gtest/gtest.h>

#include "model/datetime.h"
#include "reports/fixture_tree.h"
#include "reports/flight_book.h"
#include "reports/print.h"
#include "reports/tree_walk.h"

using namespace skalorin;
using namespace skalorin::reports;

namespace {

struct Run {
  FlightBook book;
  QList<int> rowsOf;
  RecordingReporter reporter;
};

// rowsOf collects the file indexes whose callback got a row; a file that cannot be read adds none.
// The callback writes through run, which stays alive until after the call.
std::unique_ptr<Run> RunBook(const QString &folder, Family family, const model::LogSettings &settings = {},
                             int first = 1) {
  auto run = std::make_unique<Run>();
  run->book = ListFlightBook(folder, family, first);
  SummariseFlightBook(run->book, settings, run->reporter, [&](int i, const ResultRow *row) {
    if (row)
      run->rowsOf << i;
  });
  return run;
}

// A fixed date and time keep the Erstellt am line the same on every run.
ReportHeader Header() {
  return {QStringLiteral("Typhoon H"), model::EncodeDate(2026, 12, 31) + model::EncodeTime(13, 5, 0, 0)};
}

} // namespace

TEST(TreeWalk, ListsEveryFolderOnceAndFollowsNoLink) {
  FixtureTree tree;
  const QStringList folders = ListTreeFolders(tree.path());
  EXPECT_EQ(folders.last(), tree.path() + '/');
  EXPECT_TRUE(folders.filter("/up").isEmpty());
  EXPECT_TRUE(folders.contains(tree.path() + "/archive/2019/old"));
  QStringList files = ListTreeFiles(folders, {"Telemetry_*.csv"});
  // Sorted before indexing, and without regard to case: archive comes before FlightLog, so the
  // latter's telemetry file is last.
  SortPaths(files);
  ASSERT_EQ(files.size(), 3);
  EXPECT_EQ(files[2], tree.path() + "/FlightLog/Telemetry/Telemetry_00001.csv");
}

TEST(FlightBook, GroundStationFlightsOfTheTree) {
  FixtureTree tree;
  const auto run = RunBook(tree.path(), Family::GroundStation);
  const FlightBook &book = run->book;
  EXPECT_EQ(book.files.size(), 3);
  EXPECT_EQ(book.badFiles, 1); // the unopenable file is counted and the others read
  EXPECT_TRUE(run->reporter.lines.contains(tree.unopenable->path() + " nicht vorhanden"));
  EXPECT_EQ(book.flights(), 2);
  // Index 1 is the unopenable file, which sorts between the other two.
  EXPECT_EQ(run->rowsOf, (QList<int>{0, 2}));
  // The simulator flight is listed but not counted in the total time.
  EXPECT_NEAR(book.totals.totalTime * 86400, 19, 1e-6);
  EXPECT_TRUE(book.blocks.contains(";Simulatorflug;"));

  const QStringList text = WriteFlugbuchText(book, {}, Header());
  const QStringList expectedHead = {
      "-------------------- Flugnachweis --------------------",
      "\n",
      "Flugbericht für    : Typhoon H",
      "Erstellt am        : 2026-12-31 13:05h   durch skalorin  V4.9.1 - 11/2022",
      "H Plus bereinigt",
      "\n",
      "--------------------            1 --------------------",
      "Kopter Typ         : Yuneec Typhoon H",
      "                   : Simulatorflug",
      "Datum              : 2019-05-12 von 14:10:00 bis 14:10:11",
      "Dauer              : 00:00:11"};
  EXPECT_EQ(text.mid(0, expectedHead.size()), expectedHead);
  EXPECT_EQ(text.mid(text.size() - 4), (QStringList{"\n", QString(60, '-'), "Gesamte Flugzeit   : 00:00:19h",
                                                    "Gesamtstrecke      : 0.2km"}));

  const QStringList csv = WriteFlugbuchCSV(book, {}, Header());
  EXPECT_EQ(csv[2], "Erstellt am ;2026-12-31 13:05h; durch skalorin  V4.9.1 - 11/2022;H Plus bereinigt");
  EXPECT_EQ(csv[4],
            "Flug Nummer;Kopter Typ;GPS/Sim;Datum;von;bis;Dauer;Startposition;Adresse;Modus;Gipfelhöhe;"
            "Entfernung;Strecke;Höchstgeschw.;Durchschn. Geschw.;Rest Batt");
  // Five head lines, two records, a blank entry and two totals.
  ASSERT_EQ(csv.size(), 10);
  for (const QString &record : {csv[5], csv[6]}) {
    const QStringList fields = record.split(';');
    EXPECT_EQ(fields.size(), 16) << record.toStdString();
    // The address is empty but still present, which keeps the later columns under their titles.
    EXPECT_TRUE(fields[8].isEmpty());
  }
  EXPECT_TRUE(csv[5].startsWith("1;Yuneec Typhoon H;Simulatorflug;2019-05-12;14:10:00;14:10:11;00:00:11;;;"));
  EXPECT_TRUE(csv[6].startsWith("2;Yuneec Typhoon H;;2019-05-12;14:00:00;14:00:19;00:00:19;https://"));
  EXPECT_EQ(csv.mid(7), (QStringList{"\n", "Gesamte Flugzeit;00:00:19h", "Gesamtstrecke;0.2km"}));
}

TEST(FlightBook, H501AndBreezeBooksContinueTheNumbers) {
  FixtureTree tree;
  // The last argument is the first flight number, 3 here, so a book can go on from the numbers of
  // an earlier one.
  const auto breeze = RunBook(tree.path(), Family::Breeze, {}, 3);
  EXPECT_EQ(breeze->book.flights(), 1);
  EXPECT_EQ(breeze->book.blocks.first(), "Flug Nummer;3;");
  const QStringList brCsv = WriteFlugbuchCSV(breeze->book, {}, Header());
  EXPECT_TRUE(brCsv[4].endsWith(";GPS;Datum;von;bis;Dauer;Startposition;Adresse;Modus;Gipfelhöhe;Entfernung;"
                                "Strecke;n/a;Durchschn. Geschw.;Rest Batt"));

  const auto h501 = RunBook(tree.path(), Family::H501);
  const QStringList csv = WriteFlugbuchCSV(h501->book, {}, Header());
  EXPECT_TRUE(csv[4].contains(";GPS;") && csv[4].contains(";Höchstgeschw.;"));
  const QStringList record = csv[5].split(';');
  ASSERT_EQ(record.size(), 16);
  // The highest Speed in the H501 log is 40 + 11 = 51 tenths, and 5.1 m/s times 3.6 is 18.36 km/h.
  EXPECT_EQ(record[13], "18.4km/h"); // the top speed fills its column
  EXPECT_EQ(csv.mid(6, 2), (QStringList{"\n", "\n"}));
  const QStringList text = WriteFlugbuchText(h501->book, {}, Header());
  EXPECT_FALSE(text.contains("H Plus bereinigt"));
  EXPECT_TRUE(text.contains("Höchstgeschw.      : 18.4km/h"));
}

TEST(FlightBook, WithoutFlightsOnlyTheFrame) {
  FlightBook book;
  const QStringList csv = WriteFlugbuchCSV(book, {}, Header());
  // A total distance of 0 gets no line, so the frame is five head lines, a blank entry and the
  // flight time.
  ASSERT_EQ(csv.size(), 7);
  EXPECT_TRUE(csv[4].startsWith("Flug Nummer;"));
  EXPECT_EQ(csv[5], "\n"); // no empty record line
  EXPECT_EQ(csv[6], "Gesamte Flugzeit;00:00:00h");
}

TEST(FlightBook, TotalTexts) {
  struct Case {
    double seconds, km;
    int unit;
    QStringList texts;
  };
  // With a distance, a second text repeats the time and adds the distance, here 16.09344 km as
  // 10.0 miles. 26 h 5 min runs over into days.
  const Case cases[] = {
      {26 * 3600 + 300, 0, 0, {"Gesamte Flugzeit: 1d 02:05:00h"}},
      {59 * 60, 0, 0, {"Gesamte Flugzeit: 00:59:00h"}},
      {60,
       16.09344,
       2,
       {"Gesamte Flugzeit: 00:01:00h", "Gesamte Flugzeit: 00:01:00h / Gesamtstrecke: 10.0mi"}},
  };
  for (const Case &c : cases) {
    FlightBook book;
    book.totals.totalTime = c.seconds / 86400;
    book.totals.totalDistance = c.km;
    model::LogSettings settings;
    settings.speedUnit = skalorin::model::SpeedUnit(c.unit);
    EXPECT_EQ(FlightBookTotalTexts(book, settings), c.texts);
  }
}

TEST(FlightBook, FileNamesAndBytes) {
  EXPECT_EQ(FlightBookFileName(Family::GroundStation, false), "Flugnachweis_1.txt");
  EXPECT_EQ(FlightBookFileName(Family::Breeze, true), "FlugnachweisYBr_1.csv");
  EXPECT_EQ(FlightBookFileName(Family::H501, false), "FlugnachweisH501_1.txt");
  // Each entry gets a line end of its own, so the entry that is itself a line end shows as two
  // blank lines between a and b.
  EXPECT_EQ(FlightBookBytes({"a", "\n", "b"}), QByteArray("a\n\n\nb\n"));
}
