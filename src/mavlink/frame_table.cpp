/*
 * Builds a table whose cell texts are worked out only when asked for. MavlinkTable puts the file
 * and the frame offsets into a FrameCells source; for a cell, that source takes a short piece of
 * the file from the frame's start byte and passes it to FrameTableCell with frame offset 0.
 * FrameTableCell does not look for 0xFD, so the offsets must already point at start bytes.
 */
#include "mavlink/frame_table.h"

#include "mavlink/frame_reader.h"
#include "model/format.h"
#include "model/mav_defs.h"

namespace skalorin::mavlink {

namespace {

// The bytes a frame's cells read from its start byte on: the header, the longest payload, the
// checksum and the 8 bytes after it.
constexpr qint64 kFrameCellReach = kHeaderV2 + 255 + kChecksumSize + kStampSize;

class FrameCells : public details::CellSource {
public:
  FrameCells(const FileBytes &file, std::vector<qint64> offsets)
      : file_(file), offsets_(std::move(offsets)) {}
  QString cell(int row, int column) const override {
    // Rows count from 1: row 1 reads offsets_[0], and row 0 gives an empty text.
    if (row < 1 || row > int(offsets_.size()))
      return {};
    return FrameTableCell(file_.piece(offsets_[size_t(row - 1)], kFrameCellReach), 0, column);
  }

private:
  FilePieces file_;
  std::vector<qint64> offsets_;
};

QString hex2(std::uint8_t b) {
  return model::IntToHex(b, 2);
}

} // namespace

QStringList FrameTableHeader() {
  QStringList h{"Fix1", "Fix2", "SeqNo", "SysID", "CompID", "MsgID0", "MsgID1", "MsgID2", "MsgName", "lenPL"};
  for (int c = 10; c < 20; ++c)
    h << "Fix" + QString::number(c - 1);
  for (int c = 20; c < kFrameTableColumns; ++c)
    h << "PL" + QString::number(c - 19);
  return h;
}

QString FrameTableCell(QByteArrayView data, qint64 frameOffset, int column) {
  const auto at = [&](qint64 i) { return static_cast<std::uint8_t>(data[i]); };
  if (frameOffset < 0 || frameOffset + kHeaderV2 > data.size() || column < 0)
    return {};
  const int len = at(frameOffset + 1);
  if (column <= 7)
    return hex2(at(frameOffset + 2 + column));
  // The id is stored low byte first: 2C 01 00 gives 0x00012C = 300.
  const std::uint32_t id =
      at(frameOffset + 7) | (at(frameOffset + 8) << 8) | (std::uint32_t(at(frameOffset + 9)) << 16);
  if (column == 8)
    return mav_defs::MsgIdToStr(std::int32_t(id));
  if (column == 9)
    return QString::number(len);
  // Payload byte k in column 10 + k, then the checksum and the 8 bytes that follow it.
  const int k = column - 10;
  // With len 9, k 0 to 8 is payload, 9 and 10 the checksum, 11 to 18 the bytes after it; from k =
  // 19 (column 29) on the cells are empty.
  if (k >= len + kChecksumSize + kStampSize)
    return {};
  const qint64 i = frameOffset + kHeaderV2 + k;
  if (i >= data.size())
    return {};
  const std::uint8_t b = at(i);
  // The test k < len keeps the checksum of a status text in hex; text bytes up to 9, such as a
  // zero, also fall through to hex.
  if (id == 253 && k < len) {
    if (k == 0)
      return QString::number(b); // severity
    if (b > 9)
      return QString(QChar(b)); // the text's characters
  }
  return hex2(b);
}

details::DetailsTable MavlinkTable(std::shared_ptr<const FileBytes> file, std::vector<qint64> frameOffsets) {
  details::DetailsTable t;
  t.header = FrameTableHeader();
  t.context.kind = details::TableKind::MAVLink;
  t.context.source = model::DataSource::Sensor;
  // Counted before the vector is moved into the cell source.
  const int rows = int(frameOffsets.size());
  if (!file)
    file = FileBytes::fromBytes({});
  t.setCellSource(std::make_shared<FrameCells>(*file, std::move(frameOffsets)), rows);
  return t;
}

} // namespace skalorin::mavlink
