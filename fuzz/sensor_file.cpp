// The Yuneec sensor-file reader over any bytes: every record lies inside the file, records do not
// overlap, and every cell of the table is made without reading past the file.
#include "support.h"

#include "mavlink/sensor_file.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);
  const mavlink::SensorFilter filter{size > 0 ? int(data[0] % 110) : 0, QStringLiteral("1A")};
  const mavlink::SensorRecords all = mavlink::FindSensorRecords(bytes, std::nullopt, std::nullopt);
  const mavlink::SensorRecords some =
      mavlink::FindSensorRecords(bytes, filter, mavlink::SensorFilterValue(filter));
  FUZZ_CHECK(some.offsets.size() <= all.offsets.size());
  qint64 end = 0;
  for (qint64 offset : all.offsets) {
    FUZZ_CHECK(offset >= end);
    FUZZ_CHECK(static_cast<uint8_t>(bytes[offset]) == mavlink::kSensorStart);
    end = offset + 2 + static_cast<uint8_t>(bytes[offset + 1]) + 6;
    FUZZ_CHECK(end <= qint64(size));
    for (int c = 0; c < mavlink::kSensorTableColumns; ++c)
      (void)mavlink::SensorTableCell(bytes, offset, c);
  }
  return 0;
}
