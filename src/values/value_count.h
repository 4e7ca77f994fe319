#pragma once

// The value count of one details-table column: every distinct value with the number of records
// that hold it, or, for the mode-like columns, every run of consecutive records with the same value
// (a segment) with its begin, end and duration, each with its decoded description where a decoder
// exists. The value window only shows the table this gives.

#include "details/details_table.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace skalorin::values {

// sdat: one entry of the count.
struct ZhlEntry {
  QString text;     // the value as trimmed cell text
  qint32 count = 0; // records (value mode) or consecutive records (segment mode)
  double begin = 0; // segment mode: time of the segment's first record
  double end = 0;   // segment mode: time of the first record of the next segment, or of the last record
};

// The table layout of a column: value and count, plus a description, plus the segment times.
enum class CountLayout { Plain = 2, Description = 3, Segments = 6 };

// Whether a column is counted by segments. The columns are fixed per table kind: telemetry columns
// 8, the flight mode and the error flags (Typhoon H Plus: 8 and the flight mode), radio column 5,
// Breeze columns 2, 14 and 19; none for the H501 and the 80-column table.
bool IsSegmentColumn(const details::TableContext &context, int columnCount, int column);
CountLayout CountLayoutOf(const details::TableContext &context, int columnCount, int column);

// ZhlSegment: a counted record with value v at time t extends the last segment or begins a new one;
// consecutive segments share the time of the change.
void ZhlSegment(std::vector<ZhlEntry> &entries, const QString &v, double t);

// The entries of a column in the order their values (or segments) first occur. Records that the
// Typhoon H Plus cleaning rejects are left out of a telemetry count.
std::vector<ZhlEntry> ZhlEntries(const details::DetailsTable &table, int column);

// ZhlSegmentZeiten: begin and end as "hh:nn:ss", the duration rounded to whole seconds as "nn:ss",
// or "h:nn:ss" from one hour on.
QString SegmentDuration(double begin, double end);

struct ValueCount {
  QString caption;    // window caption: "Statistik für" and the quoted header (radio: the channel)
  QStringList header; // 2, 3 or 6 column titles
  std::vector<QStringList> rows; // one per entry, as many cells as the header
};

// ZhlWerte: the value count of a column. A description that cannot be made (a value that is no
// integer where one is needed) leaves its cell empty and writes the error line to the log; the
// count goes on with the next entry.
ValueCount ZhlWerte(const details::DetailsTable &table, int column, Reporter &reporter);

} // namespace skalorin::values
