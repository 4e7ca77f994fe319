/*
 * Builds small tables in memory, has one column counted, and compares the caption, header and rows
 * that come back. A column counted by value gives one row per distinct value; one counted by
 * segments gives one row per run of equal values, with its times. The local count() ties table and
 * counting together, and a cell list with a single entry stands for all records of the table.
 */
#include "values/value_count.h"

#include "model/log_formats.h"
#include "model/mav_defs.h"
#include "model/yun_defs.h"
#include "values/table_fixture.h"

#include <gtest/gtest.h>

using namespace skalorin;
using details::TableKind;
using value_tables::Cells;
using value_tables::Context;
using value_tables::Table;
using values::ZhlWerte;

namespace {

const details::TableContext kTelemetry = Context(TableKind::Telemetry, 5);
const details::TableContext kHPlus = Context(TableKind::Telemetry, 10);
const details::TableContext kRadio = Context(TableKind::Remote, 5, 2);
const details::TableContext kPX4 = Context(TableKind::PX4CSV, 10, 3);
const details::TableContext kBreeze = Context(TableKind::Breeze, 90);
const details::TableContext kH501 = Context(TableKind::H501, 91);

// Without a log, failures go to a local reporter and are dropped, so a test that cares about them
// must pass its own.
values::ValueCount count(const details::TableContext &ctx, int columns, int records, const Cells &cells,
                         int column, RecordingReporter *log = nullptr) {
  RecordingReporter local;
  return ZhlWerte(Table(ctx, columns, records, cells), column, log ? *log : local);
}

} // namespace

// Records lie one second apart from 14:00:00. The first run holds records 0 and 1 but lasts until
// the 6 appears in record 2, so it ends at 14:00:02. The final run has no successor and ends at
// its own last record, here with a duration of zero.
TEST(ValueCount, FlightModesBySegmentsShareTheTimesOfChange) {
  const auto c = count(kTelemetry, 22, 6, {{17, {"3", "3", "6", "6", "6", "3"}}}, 17);
  EXPECT_EQ(c.caption, QStringLiteral("Statistik für \"c17\""));
  EXPECT_EQ(c.header, (QStringList{"c17", "Anzahl", "Beschreibung", "von", "bis", "Dauer"}));
  ASSERT_EQ(c.rows.size(), 3u);
  const QString mode3 = yun_defs::FModeToStr(3, 5), mode6 = yun_defs::FModeToStr(6, 5);
  EXPECT_EQ(c.rows[0], (QStringList{"   3", "     2", mode3, "14:00:00", "14:00:02", "00:02"}));
  EXPECT_EQ(c.rows[1], (QStringList{"   6", "     3", mode6, "14:00:02", "14:00:05", "00:03"}));
  EXPECT_EQ(c.rows[2], (QStringList{"   3", "     1", mode3, "14:00:05", "14:00:05", "00:00"}));
}

// Value 3 stands in records 0, 1 and 5 and still makes one row, since this column ignores runs.
// Values are padded to four places and counts to six, so the empty cell shows as four spaces.
TEST(ValueCount, ValueModeCountsInOrderOfFirstOccurrence) {
  const auto c = count(kTelemetry, 22, 7, {{9, {"3", "3", "6", "6", "6", "3", ""}}}, 9);
  EXPECT_EQ(c.header, (QStringList{"c9", "Anzahl"}));
  ASSERT_EQ(c.rows.size(), 3u);
  EXPECT_EQ(c.rows[0], (QStringList{"   3", "     3"}));
  EXPECT_EQ(c.rows[1], (QStringList{"   6", "     3"}));
  EXPECT_EQ(c.rows[2], (QStringList{"    ", "     1"})); // an empty cell is a value of its own
}

// Column 9 holds 3 throughout, so its count is the number of records counted. Only column 19
// varies, and a count of 2 fits the record with the lone 7 being left out.
TEST(ValueCount, HPlusCleaningLeavesRecordsOutOfTheTelemetryCountOnly) {
  const Cells cells{{9, {"3"}}, {17, {"3"}}, {19, {"5", "7", "5"}}};
  EXPECT_EQ(count(kHPlus, 22, 3, cells, 9).rows.at(0).at(1), QStringLiteral("     2"));
  EXPECT_EQ(count(Context(TableKind::Remote, 10, 2), 22, 3, cells, 9).rows.at(0).at(1),
            QStringLiteral("     3"));
  details::TableContext uncleaned = kHPlus;
  uncleaned.cleanHPlus = false;
  EXPECT_EQ(count(uncleaned, 22, 3, cells, 9).rows.at(0).at(1), QStringLiteral("     3"));
}

TEST(ValueCount, DurationsFromOneHourShowTheHours) {
  // Times are in days. 3725 seconds are 1 h, 2 min and 5 s, with no leading zero on the hours, and
  // 1.6 seconds round up to 2.
  const double second = 1.0 / 86400;
  EXPECT_EQ(values::SegmentDuration(0, 65 * second), QStringLiteral("01:05"));
  EXPECT_EQ(values::SegmentDuration(0, 1.6 * second), QStringLiteral("00:02"));
  EXPECT_EQ(values::SegmentDuration(0, 3599 * second), QStringLiteral("59:59"));
  EXPECT_EQ(values::SegmentDuration(0.5, 0.5 + 3725 * second), QStringLiteral("1:02:05"));
}

TEST(ValueCount, ADescriptionThatFailsIsLoggedAndTheRowKeepsItsCount) {
  RecordingReporter log;
  const auto c = count(kTelemetry, 22, 3, {{17, {"3", "x", "x"}}}, 17, &log);
  ASSERT_EQ(c.rows.size(), 2u);
  // The two records with x form one run: a single log line, and the last four cells stay blank,
  // the times included.
  EXPECT_EQ(c.rows[1], (QStringList{"   x", "     2", "", "", "", ""}));
  EXPECT_EQ(
      log.lines,
      QStringList{"Fehler! Ungültige oder fehlende Daten/Einstellungen during count of values at Telemetry"});

  RecordingReporter radioLog;
  count(Context(TableKind::Remote, 5, 2), 13, 3, {{9, {"a"}}}, 9, &radioLog);
  EXPECT_TRUE(radioLog.lines.isEmpty()); // switch texts read any value
  // The reporter can serve again because it was just found empty. All three records hold 1.5, yet
  // one line is expected.
  count(kH501, 20, 3, {{1, {"1.5"}}}, 1, &radioLog);
  EXPECT_EQ(radioLog.lines, QStringList{"Fehler! Ungültige oder fehlende Daten/Einstellungen during count of "
                                        "values at Hubsan Log Recorder"});
}

// The layout, and so whether a column is counted by segments, depends on the table kind alone:
// the 80-column and H501 tables have no segment columns whatever flight-mode column is set.
TEST(ValueCount, LayoutsPerTableKind) {
  // The number of cells tells the layout: 2 for value and count, 3 with a description, 6 with
  // start, end and duration as well. Telemetry column 20 has 6 for kTelemetry but 2 for kHPlus.
  const struct {
    details::TableContext ctx;
    int columns, column, cells;
  } cases[] = {
      {kTelemetry, 22, 8, 6},  {kTelemetry, 22, 17, 6}, {kTelemetry, 22, 20, 6}, {kTelemetry, 22, 14, 3},
      {kTelemetry, 22, 16, 3}, {kTelemetry, 22, 19, 3}, {kTelemetry, 22, 9, 2},  {kHPlus, 22, 17, 6},
      {kHPlus, 22, 19, 3},     {kHPlus, 22, 20, 2},     {kHPlus, 22, 14, 2},     {kRadio, 13, 5, 6},
      {kRadio, 13, 11, 3},     {kRadio, 13, 12, 2},     {kBreeze, 23, 2, 6},     {kBreeze, 23, 18, 3},
      {kBreeze, 23, 5, 2},     {kH501, 20, 1, 3},       {kH501, 20, 17, 2},      {kPX4, 80, 59, 3},
      {kPX4, 80, 17, 2},       {kPX4, 80, 20, 2},
  };
  for (const auto &c : cases)
    EXPECT_EQ(count(c.ctx, c.columns, 3, {}, c.column).header.size(), c.cells)
        << int(c.ctx.kind) << " " << c.ctx.vehicleType << " column " << c.column;

  // Not segments: the same value in two runs is one row.
  EXPECT_EQ(count(kPX4, 80, 3, {{17, {"1", "2", "1"}}}, 17).rows.size(), 2u);
  EXPECT_EQ(count(kTelemetry, 22, 3, {{17, {"1", "2", "1"}}}, 17).rows.size(), 3u);
}

TEST(ValueCount, DescriptionsAndCaptions) {
  // The expected texts come from the lookup functions themselves, so the test fixes which lookup a
  // column uses and how its cell is read, not the wording.
  auto description = [](const values::ValueCount &c) { return c.rows.at(0).at(2); };
  EXPECT_EQ(count(kRadio, 13, 3, {{11, {"4095"}}}, 11).caption,
            QStringLiteral("Statistik für \"c11\" - S5 Landegestell"));
  EXPECT_EQ(description(count(kRadio, 13, 3, {{11, {"4095"}}}, 11)), yun_defs::LandGearToStr(u"4095"));
  EXPECT_EQ(description(count(kTelemetry, 22, 3, {{20, {"4"}}}, 20)), yun_defs::EFlagToStr(u"4"));
  EXPECT_EQ(description(count(kTelemetry, 22, 3, {{19, {"5"}}}, 19)), yun_defs::VTypeToStr(5));
  EXPECT_EQ(description(count(kBreeze, 23, 3, {{2, {"3"}}}, 2)), yun_defs::BrFModeToStr(3));
  EXPECT_EQ(count(kBreeze, 23, 3, {{2, {"3"}}}, 2).rows.at(0).at(5), QStringLiteral("00:02"));
  EXPECT_EQ(description(count(kH501, 20, 3, {{1, {"5"}}}, 1)), model::h501::LinkFlagsToStr(5));
  // The cell is read as hexadecimal: 1f is 31.
  EXPECT_EQ(description(count(kPX4, 80, 3, {{15, {"1f"}}}, 15)), mav_defs::MSenStat(0x1F));
  EXPECT_EQ(description(count(kPX4, 80, 3, {{59, {"33"}}}, 59)), mav_defs::MsgIdToStr(33));
  EXPECT_EQ(description(count(kPX4, 80, 3, {{59, {""}}}, 59)), QString()); // nothing to describe

  RecordingReporter log;
  count(kPX4, 80, 3, {{18, {"xyz"}}}, 18, &log);
  EXPECT_EQ(
      log.lines,
      QStringList{"Fehler! Ungültige oder fehlende Daten/Einstellungen during count of PX4 CSV values"});
}
