/*
 * Checks the helpers behind the count table by direct calls with literal cells: sorting, cell
 * colours, durations, CSV text and the place of the time label. The cells are padded with blanks
 * as in a table, so the cases also show that padding does not disturb the reading of numbers.
 */
#include "values/count_table.h"

#include <gtest/gtest.h>
#include <limits>

using namespace skalorin;
using namespace skalorin::values;

TEST(CountTable, SortsValueAndCountAsIntegersOtherColumnsAsText) {
  EXPECT_LT(CompareCountCells(1, u"     9", u"    10"), 0);
  // As text the blank would sort before the minus sign; only as integers is -1 the greater.
  EXPECT_GT(CompareCountCells(0, u"  -1", u"-2"), 0);
  EXPECT_EQ(CompareCountCells(0, u" 7", u"7 "), 0);
  // Beyond 32 bits, and apart by more than the int range: no overflow.
  EXPECT_LT(CompareCountCells(0, u"-2147483648", u"2147483647"), 0);
  EXPECT_GT(CompareCountCells(0, u"99999999999", u"-99999999999"), 0);
  // No integer: text without letter case.
  EXPECT_LT(CompareCountCells(0, u"10", u"abc"), 0);
  // From column 2 on the cells compare as text, so "9" comes after "10".
  EXPECT_GT(CompareCountCells(2, u"9", u"10"), 0);
  EXPECT_EQ(CompareCountCells(2, u"Motor", u"MOTOR"), 0);
}

TEST(CountTable, ErrorFlagColours) {
  using namespace model::colors;
  // The duration is the sixth cell, index 5; the colours of columns 3 to 5 depend on it.
  auto row = [](const char *v, const char *duration) { return QStringList{v, "1", "", "", "", duration}; };
  EXPECT_EQ(CountCellColor(u"error_flags", row("   1", "00:01"), 0), kSkyBlue);
  EXPECT_EQ(CountCellColor(u"error_flags", row("   3", "00:01"), 0), kDodgerBlue);
  EXPECT_EQ(CountCellColor(u"error_flags", row("   4", "00:01"), 0), kAmber);
  EXPECT_EQ(CountCellColor(u"error_flags", row("   4", "00:06"), 3), kRed);
  EXPECT_EQ(CountCellColor(u"error_flags", row("   4", "00:06"), 5), kRed);
  // The limit itself does not count: 5 seconds stay uncoloured, 6 turn red.
  EXPECT_EQ(CountCellColor(u"error_flags", row("   4", "00:05"), 3), std::nullopt);
  EXPECT_EQ(CountCellColor(u"error_flags", row("   4", "1:00:00"), 4), kRed);
  EXPECT_EQ(CountCellColor(u"error_flags", row("   3", "00:30"), 3), std::nullopt); // bits 0 and 1 only
  EXPECT_EQ(CountCellColor(u"error_flags", row("   4", "00:06"), 2), std::nullopt);
  EXPECT_EQ(CountCellColor(u"error_flags", row("  85", "00:30"), 0), std::nullopt);
  EXPECT_EQ(CountCellColor(u"error_flags", row("   0", "00:30"), 0), std::nullopt);
  EXPECT_EQ(CountCellColor(u"f_mode", row("   4", "00:30"), 0), std::nullopt);
  // 1 * 3600 + 2 * 60 + 5 = 3725.
  EXPECT_EQ(DurationSeconds(u"1:02:05"), 3725);
  EXPECT_EQ(DurationSeconds(u"00:07"), 7);
  EXPECT_EQ(DurationSeconds(u""), 0);
  // A damaged record's duration saturates instead of wrapping into a short (or negative) one.
  EXPECT_EQ(DurationSeconds(u"62780600:00:00"), std::numeric_limits<int>::max());
  EXPECT_EQ(CountCellColor(u"error_flags", row("   4", "62780600:00:00"), 4), kRed);
}

TEST(CountTable, CsvQuotesOnlyFieldsThatNeedIt) {
  const QByteArray csv =
      CountTableCsv({"f_mode", "Anzahl", "Beschreibung"}, {{"   3", "     2", "Angle; GPS"},
                                                           {"   6", "     1", "say \"hi\""},
                                                           {"   7", "     1", "two\nlines"},
                                                           {"   8", "     1", "Höhe\r"}});
  // Leading blanks need no quotes; a semicolon, a quote, a line feed or a carriage return does,
  // and inner quotes are doubled.
  EXPECT_EQ(csv, QByteArray("f_mode;Anzahl;Beschreibung\n"
                            "   3;     2;\"Angle; GPS\"\n"
                            "   6;     1;\"say \"\"hi\"\"\"\n"
                            "   7;     1;\"two\nlines\"\n"
                            "   8;     1;\"H\xc3\xb6he\r\"\n"));
}

TEST(CountTable, TimeLabelStaysWithinTheChartAndLeftOfTheButton) {
  // Chart at x 0, 800 wide; label 60; button 75.
  EXPECT_EQ(TimeLabelLeft(0, 0, 800, 60, 75), 30);
  EXPECT_EQ(TimeLabelLeft(5000, 0, 800, 60, 75), 400);
  // The rightmost place is 665: the label then ends at 725, where the 75 of the button begin.
  EXPECT_EQ(TimeLabelLeft(10000, 0, 800, 60, 75), 800 - 60 - 75);
  // The left limit is the chart's own edge, here 10, not 0.
  EXPECT_EQ(TimeLabelLeft(-10000, 10, 800, 60, 75), 10);
}
