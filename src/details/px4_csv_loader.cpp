// A CSV of decoded MAVLink records (or any CSV opened as a sensor file), shown unchanged in 80
// columns. A field in double quotes is one field, separators inside it included.
#include "details/details_load.h"
#include "details/details_strings.h"
#include "details/load_common.h"
#include "model/reporter.h"

namespace skalorin::details {

using namespace common;

namespace {
constexpr int kColumns = 80;
}

LoadResult AnzeigePX4CSV(const QString &fileName, Reporter &reporter) {
  LoadRequest request;
  request.fileName = fileName;
  return AnzeigePX4CSV(request, reporter);
}

LoadResult AnzeigePX4CSV(const LoadRequest &request, Reporter &reporter) {
  const QString &fileName = request.fileName;
  LoadResult result;
  DetailsTable &table = result.table;
  table = DetailsTable::blank(kColumns, 1);
  table.context.kind = TableKind::PX4CSV;
  table.context.source = model::DataSource::Sensor;
  table.context.fileName = fileName;

  auto lines = readLines(fileName, reporter);
  if (!lines)
    return result; // an empty table of 80 columns, never the table shown before
  const int n = int(lines->size());
  if (n > 0) {
    // The file's first line is the header; the table never keeps the columns of an older table.
    table.setLines(lines, ',', true);
    std::vector<int> &rows = table.rows();
    rows.assign(1, 0);
    for (int c = 0; c < kColumns; ++c)
      table.header[c] = table.cell(1, c);
    rows.resize(size_t(n - 1));
    for (int k = 1; k < n; ++k)
      rows[size_t(k - 1)] = k;
  }
  result.current = CellPos{0, 1};
  const int records = qMax(0, n - 1);
  reporter.status(1, QString::number(records));
  reporter.status(5, fileName);
  reporter.log(fileName);
  reporter.log(QString::number(records) + " PX4 " + QString::fromUtf8(text::RSMAVLINK) + " " +
               QString::fromUtf8(text::RSDS));
  reporter.log(QString());
  if (request.mode == model::LoadMode::Filter && n > 0) {
    // The filter view keeps the records whose cell in the search column matches the search text.
    std::vector<int> kept;
    for (int r = 1; r < table.rowCount(); ++r)
      if (FilterMatches(table.cell(r, request.searchColumn).trimmed().toUpper(), request.searchText))
        kept.push_back(table.lineOfRow(r));
    table.setRows(std::move(kept));
    finishFilter(result, request, reporter);
  }
  return result;
}

} // namespace skalorin::details
