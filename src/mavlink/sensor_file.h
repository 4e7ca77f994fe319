#pragma once

#include "details/details_table.h"
#include "mavlink/file_bytes.h"
#include "model/reporter.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace skalorin::mavlink {

// The records of a Yuneec sensor file (Sensor_<n>.bin): after a first text line of firmware fields,
// records of the start byte 0xBC, a length L and L + 6 bytes (sequence, system, component, message
// id, two target bytes, L - 2 payload bytes, two checksum bytes that are not checked).
inline constexpr std::uint8_t kSensorStart = 0xBC;
inline constexpr int kSensorTableColumns = 105; // 7 header columns and at most 98 payload bytes

QStringList SensorTableHeader();
// Cell of the record whose start byte is at recordOffset: header bytes as hex, the payload length in
// decimal, then the payload bytes as hex (empty past the record).
QString SensorTableCell(QByteArrayView data, qint64 recordOffset, int column);

// Which records the table shows: all, or those whose filter column holds the value (columns 0 to 5
// in decimal or "$" hex, 6 the payload length in decimal, payload columns in hex).
struct SensorFilter {
  int column = 0;
  QString value; // trimmed and in upper case
};
// Whether the value can be read for that column; an unreadable one filters nothing.
std::optional<int> SensorFilterValue(const SensorFilter &filter);

struct SensorRecords {
  std::vector<qint64> offsets; // of the records' start bytes
  bool cutOff = false;         // the last record runs past the end of the file
};
// Finds the records (all, or those the filter value matches; nullopt value: all).
SensorRecords FindSensorRecords(QByteArrayView data, std::optional<SensorFilter> filter,
                                std::optional<int> filterValue);

// The sensor table of a file as the details page shows it (rows made when shown); reports as the
// table loaders do: the wait and the counts in the status panels, the file and the count in the log,
// an unusable filter value once.
struct SensorTableResult {
  details::DetailsTable table;
  int records = 0;
  bool shown = false; // false: the file is too short or cannot be read, nothing was shown
};
SensorTableResult LoadSensorTable(const QString &fileName, std::optional<SensorFilter> filter,
                                  const QString &outFormatItem, Reporter &reporter);

} // namespace skalorin::mavlink
