/*
 * Writes small CSV logs into a temporary directory, runs the details loaders on them and checks
 * the returned table together with what they report in the panels and log lines. A test usually
 * builds a file with write(), wraps its path in a request, changes some request fields and passes
 * it to the loader of that log family along with a RecordingReporter. The header counts as row 0,
 * so in an unfiltered load row r shows line r of the file. A rejected line keeps its row, empty
 * and with line -1, while a filtered load closes the gaps between the matches.
 */
#include "details/details_load.h"
#include "details/load_common.h"
#include "details/table_navigation.h"
#include "model/datetime.h"
#include "model/reporter.h"
#include "support/zone_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace skalorin;
using namespace skalorin::details;
using ::testing::Contains;

namespace {

// The tests address these 22 names by position: 0 time, 3 current, 5 latitude, 6 longitude, 17
// f_mode, 19 vehicle_type, 20 error_flags, 21 gps_accH. Moving a name means changing record() and
// the column numbers in the assertions.
const char *kHeader = "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
                      "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,"
                      "f_mode,gps_status,vehicle_type,error_flags,gps_accH";

// One telemetry record: second of the minute, flight mode, vehicle type and error flags vary.
QByteArray record(int second, int mode = 3, int vtype = 2, int flags = 0, const char *lat = "48.1234567",
                  const char *lon = "11.1234567") {
  // Gives 22 fields in the order of kHeader. Each arg() call fills the lowest marker still left,
  // so the calls must stay in marker order. The second is padded to two digits: record(1) starts
  // with "20190512 14:03:01:250".
  return QString(
             "20190512 14:03:%1:250,85,16.2,0,12.5,%2,%3,0.5,true,3,12,0.1,0.2,0.3,15,65,85,%4,0,%5,%6,1.2")
      .arg(second, 2, 10, QChar('0'))
      .arg(lat)
      .arg(lon)
      .arg(mode)
      .arg(vtype)
      .arg(flags)
      .toUtf8();
}

// Each test gets its own fixture object, hence an empty directory and a reporter without entries.
// QTemporaryDir deletes the directory with its files when the fixture is destroyed.
class LoaderTest : public ::testing::Test {
protected:
  // Ends every line with CR LF, the last one included, and returns the full path. The QFile is
  // closed by its destructor on return, so the content is on disk before a loader opens the file.
  // Writing the same name again replaces the earlier content.
  QString write(const QString &name, const QList<QByteArray> &lines) {
    const QString path = dir.filePath(name);
    QFile f(path);
    // An ASSERT macro cannot be used here, as it needs a function that returns void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (const auto &l : lines)
      f.write(l + "\r\n");
    return path;
  }
  // The flight key and the output format are fixed values that the assertions look for later: "7"
  // in the table context and "KML" in panel 2. Source 0 is used for telemetry, 1 for the GPS file
  // and 2 for the remote channels.
  LoadRequest request(const QString &path, int source = 0) {
    LoadRequest r;
    r.fileName = path;
    r.source = skalorin::model::DataSource(source);
    r.flightKey = "7";
    r.outFormatText = "KML";
    return r;
  }
  QTemporaryDir dir;
  RecordingReporter rep;
};

// Collects a row over the table's own column count. Joined to one string, the result is empty only
// if every cell of the row is empty, which is how the tests check a rejected record.
QStringList rowCells(const DetailsTable &t, int row) {
  QStringList out;
  for (int c = 0; c < t.columnCount(); ++c)
    out << t.cell(row, c);
  return out;
}

} // namespace

TEST_F(LoaderTest, TelemetryShowsEveryLineAsItsRow) {
  const QString path =
      write("Telemetry_7.csv", {kHeader, record(1, 3, 2), record(2, 3, 2, 4), record(3, 3, 2, 1)});
  const LoadResult r = AnzeigeCSV(request(path), rep);
  const DetailsTable &t = r.table;
  EXPECT_EQ(t.context.kind, TableKind::Telemetry);
  EXPECT_EQ(t.columnCount(), 22);
  EXPECT_EQ(t.header[0], "Datum/Zeit");
  EXPECT_EQ(t.header[17], "f_mode");
  // Three records and the header. Panel 1 further down counts the records alone and so shows 3.
  EXPECT_EQ(t.rowCount(), 4);
  EXPECT_EQ(t.cell(2, 0), "20190512 14:03:02:250");
  EXPECT_EQ(t.cell(2, 20), "4");
  EXPECT_EQ(r.vehicleType, 2); // from the vehicle_type field of line 2
  EXPECT_EQ(r.fModeColumn, 17);
  EXPECT_EQ(t.context.vehicleType, 2);
  EXPECT_EQ(t.context.flightKey, "7");
  EXPECT_TRUE(r.errorSearch);
  EXPECT_EQ(r.firstErrorRow, 2); // error flags 1 do not count
  EXPECT_EQ(r.dataPointMax, 4);
  EXPECT_EQ(rep.panel(1), "3");
  EXPECT_EQ(rep.panel(2), "KML");
  EXPECT_THAT(rep.lines, Contains("3 Datensätze"));
  EXPECT_THAT(rep.lines, Contains(path));
  // value(0) gives an empty string when the filter finds no line, so a missing position line fails
  // the check instead of reading outside the list.
  EXPECT_TRUE(rep.lines.filter("Beginn:   ").value(0).contains("48.1234567"))
      << qPrintable(rep.lines.filter("Beginn:   ").value(0));
  EXPECT_TRUE(rep.lines.filter("Ende:     ").value(0).contains("11.1234567"))
      << qPrintable(rep.lines.filter("Ende:     ").value(0));
}

TEST_F(LoaderTest, HPlusHeaderFindsFModeAndShowsRestBatt) {
  // With these two names the header differs from kHeader only in spelling, and the flight mode
  // column must still be found at 17.
  QByteArray header = QByteArray(kHeader).replace("f_mode", "fMode").replace("fsk_rssi", "fskRssi");
  const QString path = write("Telemetry_7.csv", {header, record(1), record(2)});
  LoadRequest req = request(path);
  req.cleanHPlus = true;
  const LoadResult r = AnzeigeCSV(req, rep);
  // The records carry vehicle type 2, yet the result is 10: with this header and cleanHPlus set,
  // the type does not come from the field.
  EXPECT_EQ(r.vehicleType, 10);
  EXPECT_EQ(r.fModeColumn, 17);
  // Column 3 is "current" in the file; it is shown under another name here.
  EXPECT_EQ(r.table.header[3], "Rest Batt");
  EXPECT_EQ(r.table.header[17], "fMode");
  EXPECT_THAT(rep.lines, Contains("H Plus bereinigt"));
}

TEST_F(LoaderTest, HPlusRecordSkippedForE7KeepsItsRowEmpty) {
  QByteArray header = QByteArray(kHeader).replace("f_mode", "fMode").replace("fsk_rssi", "fskRssi");
  // Record 2 has its latitude in exponent form, 4.81234567E7. It is dropped, but its row stays, so
  // record 3 remains in row 3 and does not move up to row 2.
  const QString path =
      write("Telemetry_7.csv", {header, record(1), record(2, 3, 2, 0, "4.81234567E7"), record(3)});
  LoadRequest req = request(path);
  req.cleanHPlus = true;
  const LoadResult r = AnzeigeCSV(req, rep);
  ASSERT_EQ(r.table.rowCount(), 4);
  EXPECT_EQ(r.table.lineOfRow(2), -1);
  EXPECT_EQ(rowCells(r.table, 2).join(""), "");
  EXPECT_EQ(r.table.cell(3, 0), "20190512 14:03:03:250"); // row r still shows line r
}

TEST_F(LoaderTest, PositionLinesWithoutAPositionCarryNoLink) {
  // A position of zeros and one of empty fields are treated alike. Contains compares whole
  // entries, so the begin and end lines must stop after their padding, with no coordinates or link
  // behind it.
  const QString path =
      write("Telemetry_7.csv", {kHeader, record(1, 3, 2, 0, "0", "0"), record(2, 3, 2, 0, "", "")});
  AnzeigeCSV(request(path), rep);
  EXPECT_THAT(rep.lines, Contains("Beginn:   "));
  EXPECT_THAT(rep.lines, Contains("Ende:     "));
  EXPECT_TRUE(rep.lines.filter("maps").isEmpty());
}

TEST_F(LoaderTest, HeaderlessH920ShowsItsFirstRecordUnderTheGeneratedHeader) {
  // The file has three lines and none is a header. The header is generated in addition to them, so
  // the first line must appear as row 1 and the table has four rows; using the first line as
  // header would lose a record.
  const QString path = write("Telemetry_7.csv", {record(1, 3, 1), record(2, 3, 1), record(3, 3, 1)});
  const LoadResult r = AnzeigeCSV(request(path), rep);
  EXPECT_EQ(r.table.header[17], "f_mode");
  EXPECT_EQ(r.table.header[0], "Datum/Zeit");
  EXPECT_EQ(r.table.rowCount(), 4);
  EXPECT_EQ(r.table.cell(1, 0), "20190512 14:03:01:250");
  EXPECT_EQ(r.vehicleType, 1);
  EXPECT_EQ(r.fModeColumn, 17);
  EXPECT_EQ(rep.panel(1), "3");
}

TEST_F(LoaderTest, ColumnsBehindGpsAccHAreCutNotAnError) {
  // The unit in brackets is removed from the name, and the table ends at that column. The second
  // record has 26 fields against 24 in the header, which must not count as an error because the
  // surplus lies behind the cut.
  QByteArray header = QByteArray(kHeader).replace("gps_accH", "gps_accH[m]") + ",extra1,extra2";
  const QString path = write("Telemetry_7.csv", {header, record(1) + ",9,9", record(2) + ",9,9,9,9"});
  const LoadResult r = AnzeigeCSV(request(path), rep);
  EXPECT_EQ(r.table.columnCount(), 22);
  EXPECT_EQ(r.table.header[21], "gps_accH");
  EXPECT_EQ(r.table.rowCount(), 3);
  EXPECT_EQ(r.table.cell(2, 21), "1.2");
  // Column 22 is one past the last column; asking for it gives an empty text.
  EXPECT_EQ(r.table.cell(2, 22), "");
  EXPECT_TRUE(rep.lines.filter("'9053").isEmpty());
}

TEST_F(LoaderTest, ShortRecordIsReportedAndLeftEmpty) {
  // The second record has three fields instead of 22. It is reported and its row stays empty, so
  // record 3 still stands in row 3.
  const QString path = write("Telemetry_7.csv", {kHeader, record(1), "20190512 14:03:02:250,1,2", record(3)});
  const LoadResult r = AnzeigeCSV(request(path), rep);
  EXPECT_EQ(r.table.rowCount(), 4);
  EXPECT_EQ(r.table.lineOfRow(2), -1);
  EXPECT_EQ(rowCells(r.table, 2).join(""), "");
  EXPECT_EQ(r.table.cell(3, 0), "20190512 14:03:03:250");
  // The message gives the file name without its directory and, at the end, the number of the bad
  // record, which is also its row.
  EXPECT_THAT(rep.lines, Contains("'9011: Telemetry_7.csv: ist leer Datenpunkt     2"));
}

TEST_F(LoaderTest, HeaderAndOneRecordIsShownWithTheDefaultType) {
  const QString path = write("Telemetry_7.csv", {kHeader, record(1, 3, 2)});
  const LoadResult r = AnzeigeCSV(request(path), rep);
  EXPECT_EQ(r.table.rowCount(), 2);
  EXPECT_EQ(r.table.cell(1, 17), "3");
  EXPECT_EQ(r.vehicleType, 5);
}

TEST_F(LoaderTest, ThunderbirdOptionTurnsTheDefaultTypeInto14) {
  // The records say 5, the same value as the default type, and the option changes it to 14. A type
  // read from the file is therefore converted too.
  const QString path = write("Telemetry_7.csv", {kHeader, record(1, 3, 5), record(2, 3, 5)});
  LoadRequest req = request(path);
  req.thunderbird = true;
  const LoadResult r = AnzeigeCSV(req, rep);
  EXPECT_EQ(r.vehicleType, 14);
  EXPECT_TRUE(r.copterText.has_value());
}

TEST_F(LoaderTest, MissingFileIsReportedWithItsFullName) {
  const QString path = dir.filePath("Telemetry_8.csv");
  const LoadResult r = AnzeigeCSV(request(path), rep);
  EXPECT_EQ(rep.panel(5), path + " nicht vorhanden");
  EXPECT_EQ(rep.lines, QStringList{path + " nicht vorhanden"});
  // A missing telemetry file still returns a grid of 5 columns and 14 rows, and the vehicle type
  // stays unset, so callers must test the optional before they use it.
  EXPECT_EQ(r.table.columnCount(), 5);
  EXPECT_EQ(r.table.rowCount(), 14);
  EXPECT_FALSE(r.vehicleType.has_value());
}

// A file beyond what a table can hold is named in panel 5 and the log, and not read.
TEST_F(LoaderTest, AFileBeyondTheTablesLimitIsNamedNotRead) {
  const QString path = write("Telemetry_8.csv", {kHeader, record(1), record(2)});
  const qint64 size = QFileInfo(path).size();
  // The third argument is the largest size in bytes that is read. One byte below the file's size
  // refuses it and the exact size accepts it, so the limit is inclusive.
  EXPECT_EQ(common::readLines(path, rep, size - 1), nullptr);
  EXPECT_EQ(rep.panel(5), path + " ist zu groß für die Tabelle (0 MB)");
  EXPECT_EQ(rep.lines, QStringList{rep.panel(5)});
  const auto lines = common::readLines(path, rep, size);
  ASSERT_NE(lines, nullptr);
  // The line end after the last record does not produce a fourth, empty line.
  EXPECT_EQ(lines->size(), 3);
  // The limit itself has to be above 2^28 bytes, which is 268435456.
  EXPECT_GT(common::MaxTableBytes(), qint64(1) << 28);
}

// A header of more columns than a table shows gives the first of them, and panel 5 says so.
TEST_F(LoaderTest, AHeaderOfTooManyColumnsIsCutAndNamed) {
  QByteArray header = "Time", record = "10:11:12";
  // Together with "Time" this makes kMaxTextColumns + 50 columns. Column c of the record holds the
  // number c, so with 1024 columns shown, the last one must read 1023; any shift in the cut would
  // give another number.
  for (int c = 1; c < common::kMaxTextColumns + 50; ++c) {
    header += ";c" + QByteArray::number(c);
    record += ";" + QByteArray::number(c);
  }
  const QString path = write("H501_7.csv", {header, record});
  const LoadResult r = H501AnzeigeCSV(request(path), rep);
  EXPECT_EQ(r.table.columnCount(), common::kMaxTextColumns);
  EXPECT_EQ(r.table.cell(1, common::kMaxTextColumns - 1), QString::number(common::kMaxTextColumns - 1));
  EXPECT_THAT(rep.lines, Contains(path + ": mehr als 1024 Spalten, die Tabelle zeigt die ersten 1024"));
}

// One question to the filter rule: the cell's text, the text searched for, and whether the record
// is kept.
struct FilterCase {
  const char *cell;
  const char *search;
  bool match;
};

// A field's number is StrToIntDef's for every text, plain digits or not.
TEST(FieldInt, ReadsEveryTextAsStrToIntDef) {
  // The texts sit at the borders of a fast path for digits: nine and ten digits, the int limit
  // 2147483647 and the number after it, leading zeros, signs, blanks, the characters just before 0
  // and just after 9, and bytes above 127.
  const char *texts[] = {"",          "0",          "1",          "7",          "42",         "007",
                         "999999999", "1000000000", "2147483647", "2147483648", "4294967296", "-1",
                         "+1",        "+-1",        " 1",         "1 ",         "\t3",        "1.0",
                         "0x1",       "1e2",        "12a",        "/",          ":",          "\xD9\xA1",
                         "\x80",      "0000000001", "-0",         "+"};
  // Two fallbacks tell a parsed number from a rejected text. With 0 alone, "" and "0" would give
  // the same result; with -7 they differ.
  for (const char *text : texts)
    for (const int fallback : {0, -7})
      EXPECT_EQ(common::FieldInt(text, fallback), sk_common::StrToIntDef(QByteArrayView(text), fallback))
          << "'" << text << "'";
}

TEST(FilterRule, ShortCellsMustEqualLongerOnesContain) {
  // A cell of up to four characters without a point has to equal the search text, while a longer
  // cell or one with a point only has to contain it. So "1234" does not match "12" but "12345"
  // does, and "2.5" matches "5" although it is short.
  const FilterCase cases[] = {
      {"12", "12", true},     {"123", "12", false}, {"1234", "12", false}, {"12345", "12", true},
      {"11.52", "1.5", true}, {"1.5", "1.5", true}, {"2.5", "5", true},    {"TRUE", "TRUE", true},
      {"FALSE", "ALS", true}, {"", "1", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FilterMatches(c.cell, c.search), c.match) << c.cell << " / " << c.search;
}

TEST_F(LoaderTest, FilterKeepsMatchingRecordsInOrder) {
  // Searching for "3" keeps the first and third record. Mode 123 contains a 3, but with three
  // characters and no point it has to be equal, so it is left out, and the two matches move
  // together into rows 1 and 2.
  const QString path =
      write("Telemetry_7.csv", {kHeader, record(1, 3), record(2, 12), record(3, 3), record(4, 123)});
  LoadRequest req = request(path);
  req.mode = model::LoadMode::Filter;
  req.searchColumn = 17;
  req.searchText = "3";
  const LoadResult r = AnzeigeCSV(req, rep);
  EXPECT_TRUE(r.filtered);
  EXPECT_EQ(r.table.rowCount(), 3);
  EXPECT_EQ(r.table.cell(1, 0), "20190512 14:03:01:250");
  EXPECT_EQ(r.table.cell(2, 0), "20190512 14:03:03:250");
  EXPECT_EQ(rep.panel(1), "2");
  EXPECT_EQ(rep.panel(2), "Filter");
  EXPECT_EQ(rep.panel(5), "f_mode = \"3\"");

  // A second reporter keeps the result of the failed search apart from the values checked above.
  RecordingReporter none;
  req.searchText = "77";
  const LoadResult empty = AnzeigeCSV(req, none);
  EXPECT_EQ(empty.table.rowCount(), 5); // header and four empty rows
  // The row count alone does not tell whether anything matched. Line -1 shows that the row has no
  // record behind it.
  EXPECT_EQ(empty.table.lineOfRow(1), -1);
  EXPECT_EQ(none.panel(1), "0");
}

TEST_F(LoaderTest, FilterWithADecimalCommaKeepsTheRowsTheSearchFinds) {
  const QString path =
      write("Telemetry_7.csv", {kHeader, record(1, 3, 2, 0, "48.1234567"), record(2, 3, 2, 0, "47.1234567"),
                                record(3, 3, 2, 0, "48.1299"), record(4, 3, 2, 0, "48.2")});
  // The blanks are trimmed and the comma becomes a point, giving "48.12". Of the four latitudes,
  // the first and the third contain it.
  const QString text = NormaliseSearchText(" 48,12 ");
  LoadRequest req = request(path);
  const DetailsTable all = AnzeigeCSV(req, rep).table;
  QStringList searched; // the times of the rows the search stops at, once round the table
  // FindNextRow starts again at the top after the last row, so with a hit in the table it never
  // returns nothing. The loop ends when a time comes up for the second time, which works because
  // the four records have different times.
  for (std::optional<int> hit = FindNextRow(all, 5, text, 1); hit && !searched.contains(all.cell(*hit, 0));
       hit = FindNextRow(all, 5, text, *hit + 1))
    searched << all.cell(*hit, 0);
  EXPECT_EQ(searched, QStringList({"20190512 14:03:01:250", "20190512 14:03:03:250"}));

  // The same filter is applied once while loading the file and once to the table already in
  // memory. Both must keep the rows the search stops at, in the same order.
  req.mode = model::LoadMode::Filter;
  req.searchColumn = 5;
  req.searchText = text;
  const DetailsTable loaded = AnzeigeCSV(req, rep).table;
  const DetailsTable inMemory = FilteredTable(all, 5, text);
  for (const DetailsTable *filtered : {&loaded, &inMemory}) {
    QStringList kept;
    // A filtered table can hold empty rows, as it does when nothing matches. They have line -1 and
    // must not be collected as records.
    for (int r = 1; r < filtered->rowCount() && filtered->lineOfRow(r) >= 0; ++r)
      kept << filtered->cell(r, 0);
    EXPECT_EQ(kept, searched);
  }
}

TEST_F(LoaderTest, RemoteGpsTakesItsBeginAfterTheSixthLine) {
  QList<QByteArray> lines{"time,lon,lat,alt,acc,speed,angle"};
  // Both %2 markers are filled by one arg() call, so record i lies at longitude 11.i and latitude
  // 48.i. The begin must come from record 7 (48.7), after six have been passed over, and the end
  // from record 8 (48.8).
  for (int i = 1; i <= 8; ++i)
    lines
        << QString("20190512 14:03:%1:000,11.%2,48.%2,500,30,0,90").arg(i, 2, 10, QChar('0')).arg(i).toUtf8();
  LoadRequest req = request(write("RemoteGPS_7.csv", lines), 1);
  req.vehicleType = 2;
  const LoadResult r = AnzeigeCSV(req, rep);
  EXPECT_EQ(r.table.context.kind, TableKind::RemoteGPS);
  EXPECT_EQ(r.table.header[0], "Datum/Zeit");
  EXPECT_EQ(r.table.header[1], "lon");
  EXPECT_EQ(r.table.rowCount(), 9);
  EXPECT_EQ(r.vehicleType, 2); // not read from a GPS file
  EXPECT_TRUE(rep.lines.filter("Beginn").value(0).contains("48.7"))
      << qPrintable(rep.lines.filter("Beginn").value(0));
  EXPECT_TRUE(rep.lines.filter("Ende").value(0).contains("48.8"))
      << qPrintable(rep.lines.filter("Ende").value(0));
}

TEST_F(LoaderTest, RemoteChannelsShowWithoutPositions) {
  const QString path = write("Remote_7.csv", {"time,CH0,CH1,CH2,CH3,CH4,CH5",
                                              "20190512 14:03:01:000,2048,2048,2048,2048,683,0",
                                              "20190512 14:03:02:000,2048,2048,2048,2048,3412,0"});
  // Source 2 has no position columns, so no begin line is expected in the log.
  const LoadResult r = AnzeigeCSV(request(path, 2), rep);
  EXPECT_EQ(r.table.context.kind, TableKind::Remote);
  EXPECT_EQ(r.table.header.value(1), "CH0");
  EXPECT_EQ(r.table.cell(2, 5), "3412");
  EXPECT_TRUE(rep.lines.filter("Beginn").isEmpty());
}

TEST_F(LoaderTest, ReloadReturnsToTheTimeOfDayAndClampsStalePositions) {
  QList<QByteArray> lines{kHeader};
  // Second s stands in row s + 1, which gives rows 1 to 50.
  for (int s = 0; s < 50; ++s)
    lines << record(s);
  const QString path = write("Telemetry_7.csv", lines);
  LoadRequest req = request(path);
  req.visibleRows = 10;
  // A CellPos is written column first, then row: this is column 3, row 1.
  req.cellFocus = {3, 1};
  req.timePosition = 43597.0 + (14 * 3600 + 3 * 60 + 30.5) / 86400.0; // 2019-05-12 14:03:30.500
  const LoadResult r = AnzeigeCSV(req, rep);
  ASSERT_TRUE(r.current.has_value());
  // The row is the first one not earlier than the requested time. Second 30 was recorded at
  // 30.250, before 30.500, so the result is second 31 in row 32.
  EXPECT_EQ(r.table.cell(r.current->row, 0), "20190512 14:03:31:250");
  // The time replaces the row of the old focus but keeps its column.
  EXPECT_EQ(r.current->col, 3);
  EXPECT_EQ(r.topRow, r.current->row); // the row reopens at the top, where the time was taken
  EXPECT_EQ(r.cellFocus, r.current);

  // With the time at 0, the saved top row and focus are used. Each number is limited to the table
  // by itself: 5000 and 900 become the last row, 50, and column 40 becomes the last column, 21.
  req.timePosition = 0;
  req.savedTopRow = 5000;    // stale: from a longer table
  req.cellFocus = {40, 900}; // outside the table
  const LoadResult stale = AnzeigeCSV(req, rep);
  EXPECT_EQ(stale.topRow, 50);
  EXPECT_EQ(stale.current, (CellPos{21, 50}));

  req.timePosition = 50000; // later than every record: the last row
  const LoadResult late = AnzeigeCSV(req, rep);
  EXPECT_EQ(late.current->row, 50);
}

// ---- Breeze and H501

namespace {

// The lengths argument fills the seven fields 3 to 9 as one text, so it must contain six commas.
// Latitude and longitude are whole numbers in units of 1e-7 degrees: 481234567 stands for
// 48.1234567. The gps value is written in decimal.
QByteArray breezeRecord(int second, const char *lengths = "10,10,0,10,10,10,10", int flags = 0,
                        int gps = 0x8A) {
  // 0 time, 1 ?, 2 mode, 3..9 lengths and speed, 10 alt, 11 imu, 12 lat, 13 lon, 14 take-off,
  // 15..17 angles, 18 motor, 19 error flags, 20 gps, 21 battery
  return QString("2019-05-12 14:03:%1,0,3,%2,1200,0,481234567,111234567,1,0,0,0,0,%3,%4,200")
      .arg(second, 2, 10, QChar('0'))
      .arg(lengths)
      .arg(flags)
      .arg(gps)
      .toUtf8();
}

QList<QByteArray> breezeHead(const char *app = "Breeze Cam iOS") {
  return {"YC header",
          "line1",
          QByteArray("App: ") + app,
          "line3",
          "line4",
          "DroneSN:ABC123",
          "line6",
          "line7",
          "time,x,flightMode,a,b,c,d,e,f,g,alt,imu,lat,lon,takeoff,r,p,y,motor,errorFlags,gps,battery"};
}

} // namespace

TEST_F(LoaderTest, BreezeOneRecordIsShownAndMarksAreSet) {
  QList<QByteArray> lines = breezeHead("Android 9");
  lines << breezeRecord(1);
  LoadResult r = BrAnzeigeCSV(request(write("a.log", lines)), rep);
  EXPECT_EQ(r.table.context.kind, TableKind::Breeze);
  EXPECT_EQ(r.table.rowCount(), 2);
  EXPECT_EQ(r.table.header[0], "time");
  EXPECT_EQ(r.table.cell(1, 2), "3");
  EXPECT_EQ(rep.panel(1), "1");
  EXPECT_TRUE(r.table.context.androidUtc);
  EXPECT_FALSE(r.table.context.largerUnits); // no second record to test
  EXPECT_EQ(r.vehicleType, 90);
  ASSERT_TRUE(r.vehicleCaption.has_value());
  EXPECT_TRUE(r.vehicleCaption->endsWith(":ABC123"));
  EXPECT_FALSE(r.vehicleCaption->contains("DroneSN"));
  EXPECT_EQ(r.copterText, r.vehicleCaption);
  EXPECT_TRUE(rep.lines.filter("Beginn").value(0).contains("48.1234567"))
      << qPrintable(rep.lines.filter("Beginn").value(0));
}

TEST_F(LoaderTest, BreezeOfNineLinesIsEmpty) {
  // The head without a record counts as an empty log: the message has the file name without its
  // path, and the table has no columns at all.
  const LoadResult r = BrAnzeigeCSV(request(write("a.log", breezeHead())), rep);
  EXPECT_EQ(rep.panel(5), "a.log ist leer");
  EXPECT_EQ(r.table.columnCount(), 0);
}

TEST_F(LoaderTest, BreezeLargerUnitsAreTestedOnTheSecondRecord) {
  // Only the second record varies; the first keeps small lengths. The last case puts fields 3, 4
  // and 9 exactly on 200, 20 and 500, which must not count as larger, since a value has to exceed
  // its limit.
  struct Case {
    const char *lengths; // fields 3 to 9 of line 10
    bool larger;
  } cases[] = {
      {"10,25,0,10,10,10,10", true},    // field 4 above 20
      {"10,10,999,10,10,10,10", false}, // field 5 is never tested
      {"250,10,0,10,10,10,10", true},   // field 3 above 200
      {"10,10,0,10,10,10,501", true},   // field 9 above 500
      {"200,20,0,300,800,1000,500", false},
  };
  for (const auto &c : cases) {
    QList<QByteArray> lines = breezeHead();
    lines << breezeRecord(1) << breezeRecord(2, c.lengths);
    RecordingReporter quiet;
    const LoadResult r = BrAnzeigeCSV(request(write("a.log", lines)), quiet);
    EXPECT_EQ(r.table.context.largerUnits, c.larger) << c.lengths;
    EXPECT_FALSE(r.table.context.androidUtc);
  }
  QList<QByteArray> shortSecond = breezeHead();
  // This record has eight fields. Its 250 and 25 would exceed the limits of fields 3 and 4, but a
  // record that is too short must not decide the units; it is reported and its row stays empty.
  shortSecond << breezeRecord(1) << "2019-05-12 14:03:02,0,3,250,25,0,0,0";
  const LoadResult r = BrAnzeigeCSV(request(write("a.log", shortSecond)), rep);
  EXPECT_FALSE(r.table.context.largerUnits);
  EXPECT_THAT(rep.lines, Contains("'9229: ungültige Daten Datensätze"));
  EXPECT_EQ(r.table.lineOfRow(2), -1);
}

TEST_F(LoaderTest, BreezeErrorFlagsAndFilter) {
  QList<QByteArray> lines = breezeHead();
  lines << breezeRecord(1) << breezeRecord(2, "10,10,0,10,10,10,10", 1)
        << breezeRecord(3, "10,10,0,10,10,10,10", 4);
  LoadRequest req = request(write("a.log", lines));
  const LoadResult r = BrAnzeigeCSV(req, rep);
  EXPECT_TRUE(r.errorSearch);
  // Flag 1 in row 2 is passed over and flag 4 in row 3 is the first error, the same rule as for
  // telemetry.
  EXPECT_EQ(r.firstErrorRow, 3);
  req.mode = model::LoadMode::Filter;
  req.searchColumn = 19;
  req.searchText = "4";
  const LoadResult f = BrAnzeigeCSV(req, rep);
  EXPECT_EQ(f.table.rowCount(), 2);
  EXPECT_EQ(f.table.cell(1, 0), "2019-05-12 14:03:03");
}

TEST_F(LoaderTest, BreezeReopensAtTheTimeOfDayByItsOwnTimeRule) {
  const ZoneGuard berlin("Europe/Berlin"); // a zone other than UTC, so that the Android rule shows
  for (const char *app : {"Breeze Cam iOS", "Android 9"}) { // Android times are UTC
    QList<QByteArray> lines = breezeHead(app);
    for (int s = 0; s < 50; ++s)
      lines << breezeRecord(s);
    LoadRequest req = request(write("a.log", lines));
    req.visibleRows = 10;
    const QByteArray time30 = "2019-05-12 14:03:30";
    // The position is computed from the text of second 30 by the rule of the app in question, with
    // 90 as the Breeze type. In May, Berlin is two hours from UTC while the records span less than
    // a minute, so a position taken by the other rule could not lead back to second 30.
    req.timePosition = model::ZeitToDT(time30, 90, QByteArrayView(app).startsWith("Android"));
    RecordingReporter quiet;
    const LoadResult r = BrAnzeigeCSV(req, quiet);
    EXPECT_EQ(r.table.cell(r.topRow, 0), "2019-05-12 14:03:30") << app;

    req.timePosition = 0;
    req.savedTopRow = 900; // stale: from a longer log
    EXPECT_EQ(BrAnzeigeCSV(req, quiet).topRow, 50) << app;
  }
}

TEST_F(LoaderTest, H501ShortRecordIsInvalid) {
  // A full record has 20 fields and the short one 14. Both have more than the five header names,
  // so the table gets its width from the header, but whether a record is valid does not depend on
  // that width.
  const QByteArray full = "14:03:01;7;48.1;11.5;1.2;1.2;0;0;0;8.1;0;0;0;0;0;0;0;0;50;30";
  const QByteArray fourteen = "14:03:02;7;48.1;11.5;1.2;1.2;0;0;0;8.1;0;0;0;0";
  const QString path = write("H501_2019-05-12_14-03-00.csv", {"time;link;lat;lon;alt", full, fourteen, full});
  LoadRequest req = request(path);
  req.androidUtc = true; // kept: only a Breeze log sets it
  const LoadResult r = H501AnzeigeCSV(req, rep);
  EXPECT_EQ(r.table.context.kind, TableKind::H501);
  EXPECT_EQ(r.table.header, QStringList({"time", "link", "lat", "lon", "alt"}));
  EXPECT_EQ(r.table.columnCount(), 5);
  EXPECT_EQ(r.table.rowCount(), 4);
  EXPECT_EQ(r.table.lineOfRow(2), -1);
  EXPECT_EQ(r.table.cell(3, 3), "11.5");
  EXPECT_FALSE(r.table.context.largerUnits);
  EXPECT_THAT(rep.lines, Contains("'9391: ungültige Daten Datensätze"));
  // The rejected record is included in this count.
  EXPECT_EQ(rep.panel(1), "3");
  EXPECT_EQ(r.vehicleType, 91);
}

// ---- PX4 CSV

TEST_F(LoaderTest, PX4CsvKeepsQuotedFieldsWhole) {
  // "Time" and n1 to n78 make 79 names, one fewer than the 80 columns of the table, so the last
  // column keeps an empty name.
  QByteArray header = "Time";
  for (int i = 1; i < 79; ++i)
    header += ",n" + QByteArray::number(i);
  const QString path =
      write("a.csv", {header, "12:00:01.000,1,\"text, with comma\",3", "12:00:02.000,\"say \"\"hi\"\"\",x"});
  const LoadResult r = AnzeigePX4CSV(path, rep);
  EXPECT_EQ(r.table.context.kind, TableKind::PX4CSV);
  EXPECT_EQ(r.table.columnCount(), 80);
  EXPECT_EQ(r.table.header[0], "Time");
  EXPECT_EQ(r.table.header[78], "n78");
  EXPECT_EQ(r.table.header[79], "");
  EXPECT_EQ(r.table.rowCount(), 3);
  // Commas between quotes do not separate fields, and a doubled quote inside them stands for one
  // quote. A plain split at commas would move the fields that follow one column to the right.
  EXPECT_EQ(r.table.cell(1, 2), "text, with comma");
  EXPECT_EQ(r.table.cell(1, 3), "3");
  EXPECT_EQ(r.table.cell(2, 1), "say \"hi\"");
  EXPECT_EQ(r.table.cell(2, 2), "x");
  EXPECT_EQ(rep.panel(1), "2");
  EXPECT_THAT(rep.lines, Contains("2 PX4 MAVlink Datensätze"));
}

TEST_F(LoaderTest, MissingFilesOfTheOtherFamiliesAreReportedAlike) {
  const QString path = dir.filePath("none");
  const LoadResult breeze = BrAnzeigeCSV(request(path), rep);
  EXPECT_EQ(rep.panel(5), path + " nicht vorhanden");
  // The families differ in what they return for a missing file: the Breeze loader gives a table of
  // kind Empty, while the PX4 loader keeps its 80 columns and a header row.
  EXPECT_EQ(breeze.table.context.kind, TableKind::Empty);
  const LoadResult px4 = AnzeigePX4CSV(path, rep);
  EXPECT_EQ(rep.panel(5), path + " nicht vorhanden");
  EXPECT_EQ(px4.table.columnCount(), 80);
  EXPECT_EQ(px4.table.rowCount(), 1);
}

TEST_F(LoaderTest, PX4CsvWithOnlyAHeaderShowsTheHeader) {
  const LoadResult r = AnzeigePX4CSV(write("a.csv", {"Time,lat,lon"}), rep);
  // The width stays at 80 although the file names three columns. Unlike a Breeze log without
  // records, this one still shows its header.
  EXPECT_EQ(r.table.columnCount(), 80);
  EXPECT_EQ(r.table.rowCount(), 1);
  EXPECT_EQ(r.table.header[1], "lat");
  EXPECT_EQ(rep.panel(1), "0");
}

TEST_F(LoaderTest, PX4CsvFilterViewKeepsTheMatchingRecords) {
  const QString path = write(
      "a.csv", {"Time,rssi,volt", "12:00:01.000,55,16.2", "12:00:02.000,56,16.1", "12:00:03.000,55,16.0"});
  LoadRequest req = request(path);
  req.mode = model::LoadMode::Filter;
  req.searchColumn = 1;
  req.searchText = "55";
  const LoadResult r = AnzeigePX4CSV(req, rep);
  ASSERT_EQ(r.table.rowCount(), 3);
  EXPECT_EQ(r.table.cell(1, 0), "12:00:01.000");
  EXPECT_EQ(r.table.cell(2, 0), "12:00:03.000");
  EXPECT_TRUE(r.filtered);
  EXPECT_EQ(rep.panel(1), "2");
  EXPECT_EQ(rep.panel(5), "rssi = \"55\"");
  EXPECT_EQ(r.table.context.fileName, path); // so that F5 and Escape load the same file again

  req.searchText = "99";
  EXPECT_EQ(AnzeigePX4CSV(req, rep).table.rowCount(), 5); // the header and four empty rows
}
