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

  // The filter view keeps the records whose cell in the search column matches the search text,
  // compared while the file is read.
  const bool filter = request.mode == model::LoadMode::Filter;
  std::vector<int> kept;
  std::vector<QByteArrayView> fields;
  const auto matches = [&](const LineSource &read, qsizetype first, qsizetype end,
                           const model::SeparatorMarks &) {
    if (request.searchColumn < 0 || request.searchColumn >= kColumns) {
      // No cell of the table: each record's cell is empty.
      for (qsizetype k = qMax<qsizetype>(first, 1); k < end; ++k)
        if (FilterMatches(QString(), request.searchText))
          kept.push_back(int(k));
      return;
    }
    for (qsizetype k = qMax<qsizetype>(first, 1); k < end; ++k)
      if (FilterMatches(QuotedCell(read.line(k), ',', request.searchColumn, fields).trimmed().toUpper(),
                        request.searchText))
        kept.push_back(int(k));
  };
  auto lines = filter ? readLines(fileName, reporter, ',', matches) : readLines(fileName, reporter);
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
  if (filter && n > 0) {
    table.setRows(std::move(kept));
    finishFilter(result, request, reporter);
  }
  return result;
}

} // namespace skalorin::details
