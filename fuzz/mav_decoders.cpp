// Every MAVLink message decoder on fuzzed payloads: the input is cut into payloads, each sent as a
// frame (with its right checksum) of every decoded message type, and the file is read as the table
// display, the track and the problem scan read it. Every frame has its row; nothing is read outside;
// the table over the file, which reads its rows piece by piece when shown, shows the cells of the
// bytes in memory.
#include "support.h"

#include "mavlink/crc.h"
#include "mavlink/crc_extra_table.h"
#include "mavlink/frame_table.h"
#include "mavlink/sensor_plus.h"
#include "model/reporter.h"

using namespace skalorin;

namespace {
constexpr std::uint32_t kIds[] = {0, 1, 2, 22, 24, 30, 32, 33, 65, 74, 87, 105, 141, 147, 245, 253};

void appendFrame(QByteArray &out, std::uint32_t id, QByteArrayView payload, std::uint8_t comp,
                 quint64 stamp) {
  for (int i = 7; i >= 0; --i)
    out.append(char((stamp >> (8 * i)) & 0xFF));
  const qsizetype start = out.size();
  const char head[] = {
      char(0xFD),    char(payload.size()), 0, 0, 0, 1, char(comp), char(id & 0xFF), char((id >> 8) & 0xFF),
      char(id >> 16)};
  out.append(head, 10);
  out.append(payload.data(), payload.size());
  std::uint16_t crc = mavlink::CrcBytes(reinterpret_cast<const std::uint8_t *>(out.constData()) + start + 1,
                                        size_t(out.size() - start - 1));
  crc = mavlink::CrcAccumulate(mavlink::FindMessageCrc(id)->crcExtra, crc);
  out.append(char(crc & 0xFF));
  out.append(char(crc >> 8));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // First byte: payload length of the pieces; the rest: the payload bytes.
  if (size < 2)
    return 0;
  const int len = 1 + data[0] % 255;
  QByteArray file;
  qint64 frames = 0;
  quint64 stamp = 1714564800ULL * 1000000ULL;
  for (size_t at = 1; at < size; at += size_t(len)) {
    const QByteArrayView piece(data + at, qMin<qsizetype>(len, qsizetype(size - at)));
    for (std::uint32_t id : kIds) {
      appendFrame(file, id, piece, std::uint8_t(1 + (frames % 7 == 6)), stamp);
      stamp += 1000 + (data[at] << 10); // now and then a jump
      ++frames;
    }
  }
  NullReporter quiet;
  const auto bytes = mavlink::FileBytes::fromBytes(file);
  mavlink::SensorPlusOptions table;
  table.grid = true;
  table.track = true;
  const mavlink::SensorPlusResult r =
      mavlink::ShowSensorPlusBytes(bytes, QStringLiteral("/nonexistent/f.tlog"), table, quiet);
  FUZZ_CHECK(qint64(r.rows.size()) == frames);
  FUZZ_CHECK(r.stats.badChecksum == 0);
  for (const mavlink::TrackItem &t : r.track)
    FUZZ_CHECK(t.kind == mavlink::TrackItem::Comment || (std::abs(t.lat) <= 215 && std::abs(t.lon) <= 215));
  const auto opened = mavlink::FileBytes::open(fuzz::scratchFile(
      reinterpret_cast<const uint8_t *>(file.constData()), size_t(file.size()), QStringLiteral("f.tlog")));
  FUZZ_CHECK(opened != nullptr);
  const details::DetailsTable shown = mavlink::MavlinkTable(opened, r.rows);
  const int n = int(r.rows.size());
  for (int row = 0; row < n; ++row)
    if (row < 8 || row % 64 == 0 || row >= n - 8) // the ends and a sample: every row would be slow
      for (int c = 0; c < mavlink::kFrameTableColumns; ++c)
        FUZZ_CHECK(shown.cell(row + 1, c) == mavlink::FrameTableCell(file, r.rows[size_t(row)], c));
  mavlink::SensorPlusOptions scan;
  scan.emergencyScan = true;
  scan.textOverview = true;
  scan.track = true;
  mavlink::ShowSensorPlusBytes(bytes, QStringLiteral("/nonexistent/f.tlog"), scan, quiet);
  return 0;
}
