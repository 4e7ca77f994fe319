#include "details/details_table.h"

#include "model/datetime.h"

namespace skalorin::details {

namespace {

// Splits at the separator; a field that begins with a double quote runs to its closing quote, so
// separators inside it do not split (a doubled quote inside stands for one quote).
void splitQuoted(QByteArrayView line, char sep, std::vector<QByteArrayView> &out) {
  out.clear();
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (true) {
    if (i < n && line[i] == '"') {
      qsizetype j = i + 1;
      while (j < n) {
        if (line[j] == '"') {
          if (j + 1 < n && line[j + 1] == '"') {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      out.push_back(line.sliced(i + 1, j - i - 1));
      i = j + 1; // behind the closing quote (or the end of an unclosed field)
      while (i < n && line[i] != sep)
        ++i; // text between the closing quote and the separator is dropped
    } else {
      qsizetype j = i;
      while (j < n && line[j] != sep)
        ++j;
      out.push_back(line.sliced(i, j - i));
      i = j;
    }
    if (i >= n)
      break;
    ++i; // the separator
  }
}

// A cell's text from its bytes: in a quoted table a doubled quote stands for one.
QString cellText(QByteArrayView field, bool quoted) {
  QString text = QString::fromUtf8(field);
  if (quoted && text.contains(QLatin1String("\"\"")))
    text.replace(QLatin1String("\"\""), QLatin1String("\""));
  return text;
}

} // namespace

QString QuotedCell(QByteArrayView line, char separator, int column, std::vector<QByteArrayView> &fields) {
  splitQuoted(line, separator, fields);
  return column >= 0 && column < int(fields.size()) ? cellText(fields[size_t(column)], true) : QString();
}

DetailsTable::DetailsTable() = default;

DetailsTable DetailsTable::blank(int columns, int rows) {
  DetailsTable t;
  for (int c = 0; c < columns; ++c)
    t.header << QString();
  t.rowLines_.assign(size_t(qMax(0, rows - 1)), -1);
  return t;
}

void DetailsTable::setLines(std::shared_ptr<const LineSource> lines, char separator, bool quoted) {
  lines_ = std::move(lines);
  separator_ = separator;
  quoted_ = quoted;
  cachedLine_ = -1;
}

void DetailsTable::setCellSource(std::shared_ptr<const CellSource> source, int rows) {
  source_ = std::move(source);
  lines_.reset();
  sourceRows_ = source_ ? qMax(0, rows) : 0;
  rowLines_.assign(source_ ? 0 : size_t(qMax(0, rows)), -1);
  cachedLine_ = -1;
}

int DetailsTable::lineOfRow(int row) const {
  if (row < 1 || row > int(rowLines_.size()))
    return -1; // also every row of a cell source
  return rowLines_[size_t(row - 1)];
}

const std::vector<QByteArrayView> &DetailsTable::fieldsOf(int line) const {
  if (line != cachedLine_) {
    cachedLine_ = line;
    if (quoted_)
      splitQuoted(lines_->line(line), separator_, cachedFields_);
    else {
      plainFields_.split(lines_->line(line), separator_);
      cachedFields_.assign(plainFields_.begin(), plainFields_.end());
    }
  }
  return cachedFields_;
}

QByteArrayView DetailsTable::field(int row, int column) const {
  const int line = lineOfRow(row);
  if (line < 0 || !lines_ || line >= lines_->size() || column < 0 || column >= columnCount())
    return {};
  const auto &fields = fieldsOf(line);
  if (column >= int(fields.size()))
    return {};
  return fields[size_t(column)];
}

double DetailsTable::rowTime(int row) const {
  if (source_)
    return row >= 1 && row < rowCount() ? source_->rowTime(row) : 0;
  if (context.kind == TableKind::Empty || context.kind == TableKind::PX4CSV)
    return 0;
  return model::ZeitToDT(field(row, 0), context.vehicleType, context.androidUtc);
}

QString DetailsTable::cell(int row, int column) const {
  if (source_)
    return row >= 1 && row < rowCount() && column >= 0 && column < columnCount() ? source_->cell(row, column)
                                                                                 : QString();
  return cellText(field(row, column), quoted_);
}

} // namespace skalorin::details
