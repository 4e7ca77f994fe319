/*
 * Finds the records of a sensor file and shows them as a table, with an optional filter on one
 * column. LoadSensorTable opens the file, reads the filter value, lets FindSensorRecords collect
 * the start offsets and gives these to a SensorCells source, which formats a cell through
 * SensorTableCell when it is asked for. The search, the filter and the cells share one column
 * layout, so a change to it must be made in matches, SensorTableCell and SensorFilterValue
 * together.
 */
#include "mavlink/sensor_file.h"

#include "mavlink/mavlink_strings.h"
#include "model/format.h"
#include "model/regular_file.h"

#include <QFileInfo>

namespace skalorin::mavlink {

namespace {

constexpr qint64 MinSensorFileBytes = 9; // a file of 8 bytes or fewer shows nothing
constexpr int FirstPayloadColumn = 7;
constexpr int FilterErrorTag = 2881;
constexpr char ERRSELECTION[] = "Kein Filter, ungültige Filterkriterien";

// The cast matters where char is signed: 0xBC would read as -68 there and never equal
// kSensorStart. The caller checks the bounds.
std::uint8_t at(QByteArrayView data, qint64 i) {
  return static_cast<std::uint8_t>(data[i]);
}

// Byte i of the record's buffer (the L + 6 bytes after the length byte).
std::uint8_t bufferByte(QByteArrayView data, qint64 record, int i) {
  return at(data, record + 2 + i);
}

// Tests a complete record against the filter. Column 6 is computed from the length byte and has no
// buffer byte of its own, so payload columns read index column - 1. With length 10 the payload is
// 8 bytes in columns 7 to 14; column 15 would be the checksum and never matches. A value outside 0
// to 255 matches no byte.
bool matches(QByteArrayView data, qint64 record, int column, int value) {
  const int length = at(data, record + 1);
  if (column < 0)
    return false;
  if (column <= 5)
    return bufferByte(data, record, column) == value;
  if (column == 6)
    return length == value + 2;
  return column < length + 5 && bufferByte(data, record, column - 1) == value;
}

class SensorCells : public details::CellSource {
public:
  SensorCells(const FileBytes &file, std::vector<qint64> offsets)
      : file_(file), offsets_(std::move(offsets)) {}
  QString cell(int row, int column) const override {
    // Rows count from 1; row 0 gives an empty text.
    if (row < 1 || row > int(offsets_.size()))
      return {};
    // The start and length bytes, then the record's buffer up to the last payload column.
    return SensorTableCell(file_.piece(offsets_[size_t(row - 1)], 2 + kSensorTableColumns), 0, column);
  }

private:
  FilePieces file_;
  std::vector<qint64> offsets_;
};

} // namespace

QStringList SensorTableHeader() {
  QStringList h{"SeqNo", "SysID", "CompID", "MsgID", "TargetID?", "TgtSubID?", "lenPL"};
  for (int c = FirstPayloadColumn; c < kSensorTableColumns; ++c)
    h << QStringLiteral("PL%1").arg(c - 6);
  return h;
}

QString SensorTableCell(QByteArrayView data, qint64 record, int column) {
  if (record < 0 || record + 2 > data.size() || column < 0 || column >= kSensorTableColumns)
    return {};
  const int length = at(data, record + 1);
  if (column == 6)
    return QString::number(length - 2);
  const int i = column <= 5 ? column : column - 1; // buffer index of the cell's byte
  // Past the payload come the two checksum bytes, which are not shown.
  if (column >= FirstPayloadColumn && column > length + 4)
    return {};
  if (record + 2 + i >= data.size())
    return {};
  return model::IntToHex(bufferByte(data, record, i), 2);
}

// The column decides the base: "10" is 16 in a payload column but 10 in column 3, where "$10"
// gives 16. A "$" in a payload column, or an empty value, cannot be read and gives nullopt.
std::optional<int> SensorFilterValue(const SensorFilter &filter) {
  bool ok = false;
  int value = 0;
  if (filter.column >= FirstPayloadColumn)
    value = filter.value.toInt(&ok, 16);
  else if (filter.value.startsWith(QLatin1Char('$')))
    value = filter.value.mid(1).toInt(&ok, 16);
  else
    value = filter.value.toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

SensorRecords FindSensorRecords(QByteArrayView data, std::optional<SensorFilter> filter,
                                std::optional<int> filterValue) {
  SensorRecords found;
  const qint64 size = data.size();
  // About the records of a camera's log: one growth and copy after another would cost more than the
  // search. The unused end of the block is never touched and holds no memory.
  if (!filter)
    found.offsets.reserve(size_t(size / 40));
  qint64 pos = 0;
  // A start byte needs at least 8 more bytes after it to be considered. The sizes are signed, so
  // with a file under 8 bytes the limit is negative and the loop does not run.
  while (pos < size - 8) {
    while (pos < size - 8 && at(data, pos) != kSensorStart)
      ++pos;
    if (pos >= size - 8)
      break;
    const qint64 record = pos;
    const int length = at(data, record + 1);
    // The length byte is the only guide to the record's end. When that end lies past the data the
    // search stops for good, keeping the records found so far.
    if (record + 2 + length + 6 > size) {
      found.cutOff = true;
      break;
    }
    // Going on after the whole record keeps a 0xBC inside it from starting another: length 10 at
    // offset 100 continues at 118.
    pos = record + 2 + length + 6;
    if (!filter || !filterValue || matches(data, record, filter->column, *filterValue))
      found.offsets.push_back(record);
  }
  return found;
}

SensorTableResult LoadSensorTable(const QString &fileName, std::optional<SensorFilter> filter,
                                  const QString &outFormatItem, Reporter &reporter) {
  SensorTableResult result;
  result.table.header = SensorTableHeader();
  result.table.context.kind = details::TableKind::SensorBin;
  result.table.context.source = model::DataSource::Sensor;
  // A missing file has size 0 here, so it returns like one that is too short, without any report.
  const qint64 size = QFileInfo(fileName).size();
  if (size < MinSensorFileBytes)
    return result;
  QString error;
  const auto file = FileBytes::open(fileName, &error);
  if (!file) {
    reporter.status(5, fileName + QStringLiteral(": ") + error);
    reporter.log(fileName + QStringLiteral(": ") + error);
    return result;
  }
  reporter.log(QString());
  reporter.log(fileName);
  reporter.status(5, QString::fromUtf8(text::RSWAIT));
  if (file->shortened())
    reporter.log(model::ShortenedWhileRead(fileName));

  std::optional<int> value;
  if (filter) {
    // An unreadable value is reported once here and stays nullopt, which makes the search below
    // take all records.
    value = SensorFilterValue(*filter);
    if (!value) {
      reporter.status(2, outFormatItem);
      reporter.logError(FilterErrorTag, QString::fromUtf8(ERRSELECTION));
    }
  }
  SensorRecords found = FindSensorRecords(file->bytes(), filter, value);
  if (found.cutOff)
    reporter.log(fileName + QStringLiteral(": Abrupt sensor file end"));
  // The count is taken before the offsets are moved into the cell source.
  result.records = int(found.offsets.size());
  result.table.setCellSource(std::make_shared<SensorCells>(*file, std::move(found.offsets)), result.records);
  result.shown = true;

  reporter.status(0, QString::number(size));
  reporter.status(1, QString::number(result.records));
  // Replaces the wait text in panel 5; with a filter, the filter's text follows it there.
  reporter.status(5, QString::number(size));
  if (filter) {
    reporter.status(2, QStringLiteral("Filter"));
    // QList::value gives an empty name for a column outside the header, where indexing would not
    // be allowed.
    const QString text = result.table.header.value(filter->column) + QStringLiteral(" = \"") + filter->value +
                         QLatin1Char('"');
    reporter.status(5, text);
    reporter.log(text);
  }
  reporter.log(QString::number(result.records) + QLatin1Char(' ') + QString::fromUtf8(text::RSMAVLINK) +
               QLatin1Char(' ') + QString::fromUtf8(text::RSDS));
  return result;
}

} // namespace skalorin::mavlink
