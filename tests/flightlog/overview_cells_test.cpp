/*
 * Checks the colour, sort order and hint of the flight overview's cells, each with plain values
 * and no window. Colours depend on the row kind, column, warning bits and vehicle type; comparison
 * depends on the column; hints combine the header with the cell text. Columns are addressed by
 * number, so moving one means updating the tables here.
 */
#include <gtest/gtest.h>

#include "flightlog/overview_cells.h"
#include "model/battery.h"

using namespace skalorin;
using namespace skalorin::flightlog;

namespace {

// The colour as "#RRGGBB", empty for none.
std::string Hex(const model::CellColor &colour) {
  // An empty optional must not be dereferenced, so this comes before the components are read.
  if (!colour)
    return {};
  // Room for '#', six hex digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour->r, colour->g, colour->b);
  return text;
}

} // namespace

// 0x120 is bit 8 with bit 5: column 1 takes the colour of bit 8, while column 4, outside the
// marked columns, keeps that of bit 5.
TEST(OverviewCells, WarningColoursOverrideInTheirOrder) {
  const struct {
    RowKind kind;
    int column;
    quint32 bits;
    int vehicleType;
    const char *colour;
  } cases[] = {
      {RowKind::Flight, 5, 0, 5, ""},
      {RowKind::Flight, 5, 0x20, 5, "#FF8000"},          // bit 5: the whole row
      {RowKind::Flight, 0, 0x20, 5, ""},                 // but never the key
      {RowKind::Flight, 10, 0x20 | 1, 5, "#A6CAF0"},     // bit 0 over bit 5 on the lowest voltage
      {RowKind::Flight, 10, 0x20 | 1 | 2, 5, "#1E90FF"}, // bit 1 over bit 0
      {RowKind::Flight, 9, 1 | 2, 5, ""},
      {RowKind::Flight, 1, 0x120, 5, "#800000"}, // the emergency mode marks date and times
      {RowKind::Flight, 3, 0x100, 90, "#800000"},
      {RowKind::Flight, 4, 0x120, 5, "#FF8000"},
      {RowKind::Totals, 4, 0, 5, "#C0DCC0"},
      {RowKind::Totals, 0, 0, 5, ""},
      {RowKind::Totals, 4, 0, 12, ""},
      {RowKind::Header, 4, 0x20, 5, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Hex(OverviewCellColor(c.kind, c.column, c.bits, c.vehicleType)), c.colour)
        << "column " << c.column << " bits " << c.bits;
}

// "59:59" is 3599 s and "1:00:05" is 3605 s, so the first is smaller although its text would sort
// last. In the same way 9.0 comes before 10.0, and the " !" after a voltage does not disturb its
// number.
TEST(OverviewCells, TextColumnsCompareAsTextValuesAsNumbers) {
  const struct {
    int column;
    const char *a, *b;
    int order;
  } cases[] = {
      // Texts; durations by their length.
      {0, "00002", "00010", -1},
      {0, "abc", "ABC", 0},
      {4, "59:59", "1:00:05", -1},
      {4, "", "00:03", -1},
      {4, "2147483647:59:59", "00:03", 1}, // beyond any duration: compared as text, no overflow
      // Numbers; a text without one is equal to any other.
      {5, "9.0m", "10.0m", -1},
      {10, "14.6V !", "14.5V", 1},
      {8, "", "3.2km/h", -1},
      {6, "Simulatorflug", "0.0m", 0},
      {7, "1.2.3m", "5.0m", 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CompareOverviewCells(c.column, c.a, c.b), c.order) << c.column << " " << c.a << " " << c.b;
}

TEST(OverviewCells, HintsByRowAndColumn) {
  const OverviewCells &header = OverviewHeader();
  const OverviewCells flight{"00001", "2019-05-12", "14:00:00", "14:00:05", "00:05",  "15.0m",
                             "55.6m", "55.6m",      "25.2km/h", "16.0V",    "15.5V !"};
  const OverviewCells totals{"Summen", " Flüge: 1",   "", "", "00:00:05", "", "",
                             "0.06km", "Ø 40.00km/h", "", ""};
  const model::LogSettings settings;
  // Fixes the header, default settings and vehicle type 5, so the checks vary just the row and
  // column.
  auto hint = [&](const OverviewCells &cells, RowKind kind, int column) {
    return OverviewHint(header, cells, kind, column, settings, 5);
  };
  EXPECT_EQ(hint(flight, RowKind::Flight, 0), "00001");
  EXPECT_EQ(hint(flight, RowKind::Flight, 2), "von=14:00:00");
  EXPECT_EQ(hint(flight, RowKind::Flight, 8), "Höchstgeschw.=25.2km/h");
  // The voltage hint is built from the number in "15.5V !", so the mark must be gone before
  // ShowVoltageF gets 15.5.
  EXPECT_EQ(hint(flight, RowKind::Flight, 10), model::ShowVoltageF(settings, 15.5, 5));
  EXPECT_EQ(hint(totals, RowKind::Totals, 1), "Anzahl realer Flüge");
  EXPECT_EQ(hint(totals, RowKind::Totals, 4), "Summe der realen Flugzeiten");
  EXPECT_EQ(hint(totals, RowKind::Totals, 7), "Geschätzte Gesamtflugstrecke");
  EXPECT_EQ(hint(totals, RowKind::Totals, 8), "Durchschnittsgeschwindigkeit aus Strecke und Flugzeit");
  EXPECT_EQ(hint(totals, RowKind::Totals, 10), "Übersicht");
  EXPECT_EQ(hint(totals, RowKind::Totals, 0), "Summen");
}
