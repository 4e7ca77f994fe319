#include "mavlink/sensor_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace skalorin::mavlink {
namespace {

// A record: 0xBC, L, sequence, system, component, message id, two target bytes, L - 2 payload bytes,
// two checksum bytes.
QByteArray record(std::uint8_t seq, std::uint8_t msgId, const QByteArray &payload) {
  QByteArray r;
  r += char(kSensorStart);
  r += char(payload.size() + 2);
  r += char(seq);
  r += char(1);
  r += char(2);
  r += char(msgId);
  r += char(0x10);
  r += char(0x20);
  r += payload;
  r += "\xAA\xBB";
  return r;
}

const QByteArray kHeader = "CAM_1;GIMBAL_2;AP_3;X;RS_4\r\n";

TEST(SensorFile, TableShowsRecordsByteByByte) {
  const QByteArray data = kHeader + record(7, 0x1A, QByteArray("\x01\x02\xFF", 3)) + record(8, 0x1B, "ab");
  const SensorRecords found = FindSensorRecords(data, std::nullopt, std::nullopt);
  ASSERT_EQ(found.offsets.size(), 2u);
  EXPECT_FALSE(found.cutOff);
  const qint64 first = found.offsets[0];
  const QStringList header = SensorTableHeader();
  EXPECT_EQ(header.size(), kSensorTableColumns);
  EXPECT_EQ(header[6], QStringLiteral("lenPL"));
  EXPECT_EQ(header[104], QStringLiteral("PL98"));
  QStringList cells;
  for (int c = 0; c < 11; ++c)
    cells << SensorTableCell(data, first, c);
  EXPECT_EQ(cells.join(','), QStringLiteral("07,01,02,1A,10,20,3,01,02,FF,"));
}

TEST(SensorFile, CutOffRecordAndShortFiles) {
  const QByteArray whole = kHeader + record(1, 5, "abcd");
  QByteArray cut = whole + record(2, 5, "abcdefgh");
  cut.chop(4);
  const SensorRecords found = FindSensorRecords(cut, std::nullopt, std::nullopt);
  EXPECT_EQ(found.offsets.size(), 1u);
  EXPECT_TRUE(found.cutOff);
  // A length byte that claims more than the file holds ends the records without reading past it.
  QByteArray bad = kHeader + record(1, 5, "abcd");
  bad[kHeader.size() + 1] = char(0xFF);
  EXPECT_TRUE(FindSensorRecords(bad, std::nullopt, std::nullopt).offsets.empty());
  EXPECT_TRUE(FindSensorRecords(QByteArray("\xBC\x01\x00", 3), std::nullopt, std::nullopt).offsets.empty());
}

TEST(SensorFile, FilterByColumnAndValue) {
  const QByteArray data = kHeader + record(1, 0x1A, QByteArray(8, '\x1A')) +
                          record(2, 0x1B, QByteArray(10, 'x')) + record(3, 0x1A, "y");
  struct Case {
    int column;
    const char *value;
    std::vector<int> sequences; // of the records shown
  } cases[] = {
      {3, "26", {1, 3}},    // message id in decimal
      {3, "$1B", {2}},      // or in hex after "$"
      {6, "10", {2}},       // payload length
      {7, "1A", {1}},       // first payload byte, in hex
      {14, "78", {2}},      // a payload column past a short record's end matches nothing there
      {3, "ZZ", {1, 2, 3}}, // an unusable value filters nothing
  };
  for (const Case &c : cases) {
    const SensorFilter filter{c.column, QString::fromLatin1(c.value)};
    const SensorRecords found = FindSensorRecords(data, filter, SensorFilterValue(filter));
    std::vector<int> sequences;
    for (qint64 offset : found.offsets)
      sequences.push_back(static_cast<std::uint8_t>(data[offset + 2]));
    EXPECT_EQ(sequences, c.sequences) << c.column << " " << c.value;
  }
}

TEST(SensorFile, LoadReportsCountsAndAnUnusableFilterOnce) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Sensor_1.bin");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(kHeader + record(1, 3, "ab") + record(2, 3, "cd"));
  f.close();
  RecordingReporter reporter;
  const SensorTableResult all = LoadSensorTable(path, std::nullopt, ".kml", reporter);
  EXPECT_TRUE(all.shown);
  EXPECT_EQ(all.records, 2);
  EXPECT_EQ(all.table.rowCount(), 3);
  EXPECT_EQ(all.table.cell(2, 0), QStringLiteral("02"));
  EXPECT_EQ(reporter.panel(1), QStringLiteral("2"));
  EXPECT_EQ(reporter.lines.last(), QStringLiteral("2 MAVlink Datensätze"));

  RecordingReporter filtered;
  const SensorTableResult bad = LoadSensorTable(path, SensorFilter{3, "??"}, ".kml", filtered);
  EXPECT_EQ(bad.records, 2);
  EXPECT_EQ(filtered.lines.filter(QStringLiteral("'2881: Kein Filter, ungültige Filterkriterien")).size(), 1);
  EXPECT_EQ(filtered.panel(2), QStringLiteral("Filter"));
  EXPECT_EQ(filtered.panel(5), QStringLiteral("MsgID = \"??\""));

  RecordingReporter none;
  EXPECT_FALSE(LoadSensorTable(dir.filePath("missing.bin"), std::nullopt, ".kml", none).shown);
}

// The rows are read from the file when shown: a file shortened meanwhile gives empty rows, where a
// read of its lost mapped pages would end the process.
TEST(SensorFile, AFileShortenedWhileShownGivesEmptyRowsNotAFault) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Sensor_1.bin");
  QByteArray data = kHeader;
  for (int i = 0; i < 3000; ++i) // about 150 KB, more than one read window
    data += record(std::uint8_t(i), 3, QByteArray(40, char(i)));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
  f.close();
  NullReporter quiet;
  const SensorTableResult shown = LoadSensorTable(path, std::nullopt, ".kml", quiet);
  ASSERT_EQ(shown.records, 3000);
  EXPECT_EQ(shown.table.cell(1, 0), "00");
  ASSERT_TRUE(QFile::resize(path, 4096));
  EXPECT_EQ(shown.table.cell(1, 0), "00");
  EXPECT_EQ(shown.table.cell(3000, 0), "");
  EXPECT_EQ(shown.table.cell(3000, 6), "");
}

} // namespace
} // namespace skalorin::mavlink
