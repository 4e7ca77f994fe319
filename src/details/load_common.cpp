/*
 * Groundwork for loading a details table: reading a file into lines within a size limit, bounding
 * columns and rows, and reporting to the user. Reading comes first, and a null result means the
 * reason has already been told, so a caller can simply return. The other helpers work on the table
 * built from those lines; clamping and the time search rely on its row count, which includes the
 * header.
 */
#include "details/load_common.h"

#include "details/details_strings.h"
#include "model/format.h"
#include "model/map_links.h"
#include "model/regular_file.h"
#include "model/reporter.h"
#include "model/sk_common.h"

#include <QFileInfo>

#include <climits>
#include <unistd.h>

namespace skalorin::details::common {

// Half the physical memory, worked out once: 16 GiB gives 8 GiB. If the system reports no usable
// figures, the limit is 4 GiB.
qint64 MaxTableBytes() {
  static const qint64 limit = [] {
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / 2 : qint64(4) << 30;
  }();
  return limit;
}

namespace {

void tellTooLarge(Reporter &reporter, const QString &fileName, qint64 size) {
  tell(reporter, fileName + QStringLiteral(" ist zu groß für die Tabelle (") + QString::number(size >> 20) +
                     QStringLiteral(" MB)"));
}

} // namespace

// The empty callback selects the plain load below, where the separator goes unused.
std::shared_ptr<LineSource> readLines(const QString &fileName, Reporter &reporter, qint64 maxBytes) {
  return readLines(fileName, reporter, ',', LinesRead(), maxBytes);
}

std::shared_ptr<LineSource> readLines(const QString &fileName, Reporter &reporter, char separator,
                                      const LinesRead &onLines, qint64 maxBytes) {
  // A missing file has size 0 here, so it passes the limit and is reported by the failed load
  // instead.
  const qint64 size = QFileInfo(fileName).size();
  if (size > maxBytes) {
    tellTooLarge(reporter, fileName, size);
    return nullptr;
  }
  auto lines = std::make_shared<LineSource>();
  const LineSource &read = *lines;
  const bool loaded =
      onLines ? lines->load(fileName, separator,
                            [&](qsizetype first, qsizetype end, const model::SeparatorMarks &marks) {
                              onLines(read, first, end, marks);
                            })
              : lines->load(fileName);
  if (!loaded) {
    tell(reporter, fileName + QString::fromUtf8(text::NIXDA));
    return nullptr;
  }
  if (lines->size() >= INT_MAX) { // rows are counted in int
    tellTooLarge(reporter, fileName, lines->bytes().size());
    return nullptr;
  }
  // Only logged: the lines that were read are still returned.
  if (lines->shortened())
    reporter.log(model::ShortenedWhileRead(fileName));
  return lines;
}

void limitColumns(DetailsTable &table, const QString &fileName, Reporter &reporter) {
  if (table.header.size() <= kMaxTextColumns)
    return;
  // Cutting the titles is enough, since their number is the column count and cells beyond it read
  // as empty.
  table.header.resize(kMaxTextColumns);
  const QString most = QString::number(kMaxTextColumns);
  tell(reporter, fileName + QStringLiteral(": mehr als ") + most +
                     QStringLiteral(" Spalten, die Tabelle zeigt die ersten ") + most);
}

QString fileNameOnly(const QString &fileName) {
  return QFileInfo(fileName).fileName();
}

void tell(Reporter &reporter, const QString &text) {
  reporter.status(5, text);
  reporter.log(text);
}

// Only a field found in the wanted column is trimmed and upper-cased; a line without that column
// is judged by its first field, unchanged.
QString filterCell(const model::Fields &fields, int column) {
  if (fields.has(column))
    return QString::fromUtf8(fields.at(column)).trimmed().toUpper();
  return QString::fromUtf8(fields.at(0));
}

bool bothNonZero(QByteArrayView lat, QByteArrayView lon) {
  return sk_common::StrToFloatN(model::Trimmed(lat)) != 0 && sk_common::StrToFloatN(model::Trimmed(lon)) != 0;
}

// With 14 rows including the header, 0 becomes 1 and 20 becomes 13. The inner maximum keeps the
// bounds in order for a table without records, which gives 1.
int clampRow(const DetailsTable &table, int row) {
  return qBound(1, row, qMax(1, table.rowCount() - 1));
}

int clampColumn(const DetailsTable &table, int column) {
  return qBound(0, column, qMax(0, table.columnCount() - 1));
}

// Searches from the top, so times need not be sorted: for 10, 20, 30, asking for 15 gives row 2,
// and 40 gives the last row, 3.
int rowAtTime(const DetailsTable &table, double timePosition) {
  const int last = table.rowCount() - 1;
  for (int r = 1; r <= last; ++r)
    if (table.rowTime(r) >= timePosition)
      return r;
  return qMax(1, last);
}

void finishFilter(LoadResult &result, const LoadRequest &request, Reporter &reporter) {
  DetailsTable &table = result.table;
  // Counted before the empty rows are put in below, so that the report says 0.
  const int kept = int(table.rows().size());
  result.filtered = true;
  reporter.status(1, QString::number(kept));
  reporter.status(2, QString::fromUtf8(text::RSSELECTION));
  reporter.log(QString::number(kept) + " " + QString::fromUtf8(text::RSSELECTION));
  // Four empty rows stand in for no match; this changes the row count, so a row chosen earlier
  // must be clamped again.
  if (kept == 0)
    table.rows().assign(4, -1);
  result.topRow = 1;
  const QString column = table.header.value(request.searchColumn);
  tell(reporter, column + " = \"" + request.searchText + "\"");
}

void logPositions(Reporter &reporter, const Position &begin, const Position &end) {
  // Both lines are written; a position that is not there (no record, or coordinates that read 0)
  // gives no link, never one to 0,0.
  auto line = [](const char *label, const Position &pos) {
    QString text = model::Format("%-10s", {QString::fromUtf8(label) + ": "});
    // The presence test must come first, as it guards the access to the pair.
    if (pos && bothNonZero(pos->first.toUtf8(), pos->second.toUtf8()))
      text += model::GoogleMapsLink(pos->first, pos->second);
    return text;
  };
  reporter.log(line(text::CAPLABEL13, begin));
  reporter.log(line(text::CAPLABEL14, end));
}

} // namespace skalorin::details::common
