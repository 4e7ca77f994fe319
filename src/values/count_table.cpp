/*
 * Works out the count table's sort order, cell colours, CSV bytes and time label position from
 * plain arguments, with no state kept between calls. Cell text is parsed anew on each call, and
 * text that is no number falls back to text order, zero seconds or no colour.
 */
#include "values/count_table.h"

#include "model/sk_common.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace skalorin::values {

namespace {

// A trimmed cell as a 64-bit integer (a sign allowed), so that no value of a log overflows.
std::optional<qint64> cellInteger(QStringView text) {
  bool ok = false;
  const qint64 n = text.trimmed().toLongLong(&ok, 10);
  return ok ? std::optional<qint64>(n) : std::nullopt;
}

QByteArray csvField(const QString &cell) {
  QByteArray bytes = cell.toUtf8();
  if (bytes.contains(';') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r')) {
    // Inner quotes are doubled before the outer pair is added, or that pair would be doubled too.
    bytes.replace("\"", "\"\"");
    bytes = '"' + bytes + '"';
  }
  return bytes;
}

void appendLine(QByteArray &out, const QStringList &cells) {
  for (qsizetype i = 0; i < cells.size(); ++i) {
    if (i > 0)
      out += ';';
    out += csvField(cells[i]);
  }
  out += '\n';
}

} // namespace

int CompareCountCells(int column, QStringView a, QStringView b) {
  if (column == 0 || column == 1) {
    const auto x = cellInteger(a), y = cellInteger(b);
    // One non-integer cell sends both to the text comparison, where 10 sorts before 9.
    if (x && y)
      return *x < *y ? -1 : (*x > *y ? 1 : 0);
  }
  const int c = a.compare(b, Qt::CaseInsensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int DurationSeconds(QStringView text) {
  // A damaged log can give an absurd duration; it counts as the longest one rather than wrapping.
  constexpr qint64 kMax = std::numeric_limits<int>::max();
  qint64 seconds = 0;
  for (QStringView part : text.trimmed().split(u':')) {
    bool ok = false;
    const int n = part.toInt(&ok);
    if (!ok || n < 0)
      return 0;
    // Each part shifts the sum by 60: 1:02:03 runs 1, 62, 3723. Capping at every step also keeps
    // the next multiplication within 64 bits.
    seconds = std::min(kMax, seconds * 60 + n);
  }
  return int(seconds);
}

model::CellColor CountCellColor(QStringView header0, const QStringList &row, int column) {
  if (!header0.contains(u"error") || row.isEmpty())
    return std::nullopt;
  const int v = sk_common::StrToIntDef(QStringView(row[0]).trimmed(), 0);
  if (v <= 0 || v == 85)
    return std::nullopt;
  using namespace model::colors;
  if (column == 0) {
    model::CellColor color;
    // The order of the tests sets the priority: 3 ends dodger blue, 5 ends amber.
    if (v & 1)
      color = kSkyBlue;
    if (v & 2)
      color = kDodgerBlue;
    if (v & ~3)
      color = kAmber;
    return color;
  }
  // The size test must precede row[5], as a short row has no duration cell.
  if (column >= 3 && (v & ~3) && row.size() > 5 && DurationSeconds(row[5]) > 5)
    return kRed;
  return std::nullopt;
}

QByteArray CountTableCsv(const QStringList &header, const std::vector<QStringList> &rows) {
  QByteArray out;
  appendLine(out, header);
  for (const QStringList &row : rows)
    appendLine(out, row);
  return out;
}

int TimeLabelLeft(int position, int chartLeft, int chartWidth, int labelWidth, int buttonWidth) {
  // With position 5000, chart left 10, width 800 and label width 100, this gives 350 + 50 + 10 =
  // 410.
  int left = position * (chartWidth - labelWidth) / 10000 + labelWidth / 2 + chartLeft;
  if (left < chartLeft)
    left = chartLeft;
  // Applied last, so this limit wins over the left one when both cannot hold.
  if (labelWidth + left + buttonWidth > chartWidth)
    left = chartWidth - labelWidth - buttonWidth;
  return left;
}

} // namespace skalorin::values
