// The value chart and the value count of every column of a table of any cells, and the count
// table's sort, colours and CSV.
#include "support.h"

#include "details/details_table.h"
#include "model/line_list.h"
#include "model/reporter.h"
#include "values/count_table.h"
#include "values/value_chart.h"
#include "values/value_count.h"

#include <cmath>
#include <memory>

using namespace skalorin;
using namespace skalorin::details;

namespace {

// One table shape to try, with the context values and the number of header cells that go with it.
struct Kind {
  TableKind kind;
  int source, vehicleType, columns;
};

constexpr Kind kKinds[] = {
    {TableKind::Telemetry, 0, 5, 22}, {TableKind::Telemetry, 0, 10, 26}, {TableKind::Telemetry, 0, 14, 26},
    {TableKind::Telemetry, 0, 1, 22}, {TableKind::RemoteGPS, 1, 10, 8},  {TableKind::Remote, 2, 5, 13},
    {TableKind::Breeze, 0, 90, 23},   {TableKind::H501, 0, 91, 20},      {TableKind::PX4CSV, 3, 10, 80},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The first three bytes are settings and the rest is the log text, so a shorter input lacks a
  // setting.
  if (size < 3)
    return 0;
  const Kind &k = kKinds[data[0] % std::size(kKinds)];
  auto lines = std::make_shared<model::LineList>(fuzz::bytes(data + 3, size - 3));
  if (lines->isEmpty())
    return 0;
  DetailsTable table;
  table.context.kind = k.kind;
  table.context.source = skalorin::model::DataSource(k.source);
  table.context.vehicleType = k.vehicleType;
  table.context.fModeColumn = k.vehicleType == 10 ? 19 : 17;
  // The unit and the flag share one byte: 5 gives unit 2 (5 % 3) and sets the flag, since its bit
  // of value 4 is on.
  table.context.speedUnit = skalorin::model::SpeedUnit(data[1] % 3);
  table.context.cleanHPlus = data[1] & 4;
  for (int c = 0; c < k.columns; ++c)
    table.header << QStringLiteral("error_h%1").arg(c);
  table.setLines(lines, k.vehicleType == 91 ? ';' : ',', k.kind == TableKind::PX4CSV);
  // Enough rows for a chart: the lines again and again, and a row left empty.
  std::vector<int> rows;
  for (int i = 0; i < 30; ++i)
    rows.push_back(i == 7 ? -1 : i % int(lines->size()));
  table.setRows(rows);

  NullReporter quiet;
  const double ground = data[2] * 10.0;
  // Runs from -1 to the column count itself, so one index outside the table is asked for at each
  // end. Past 70 columns, the step from 30 goes to 55 and leaves out 31 to 54.
  for (int c = -1; c <= table.columnCount(); c = (c == 30 && table.columnCount() > 70) ? 55 : c + 1) {
    const values::ValueChart chart = values::DiaWerte(table, c, ground);
    // The loop below reads the lists with one index, so their lengths must agree first.
    FUZZ_CHECK(chart.values.x.size() == chart.values.y.size() &&
               chart.values.y.size() == chart.values.row.size());
    for (std::size_t i = 0; i < chart.values.size(); ++i) {
      FUZZ_CHECK(std::isfinite(chart.values.y[i]) && chart.values.x[i] > 0);
      FUZZ_CHECK(chart.values.row[i] >= 2 && chart.values.row[i] < table.rowCount());
    }
    const values::ValueCount count = values::ZhlWerte(table, c, quiet);
    qint64 counted = 0;
    for (const QStringList &row : count.rows) {
      FUZZ_CHECK(row.size() == count.header.size());
      // The second cell holds the count as text; toLongLong() gives 0 for text that is no number.
      counted += row.value(1).trimmed().toLongLong();
      for (int cell = 0; cell < row.size(); ++cell)
        (void)values::CountCellColor(count.header.value(0), row, cell);
      if (!count.rows.empty())
        (void)values::CompareCountCells(int(counted % 3), row.value(0), count.rows.front().value(0));
    }
    // The counts of one column may add up to at most one less than the table's rows.
    FUZZ_CHECK(counted <= table.rowCount() - 1);
    (void)values::CountTableCsv(count.header, count.rows);
  }
  return 0;
}
