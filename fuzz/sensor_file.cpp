// The Yuneec sensor-file reader over any bytes: every record lies inside the file, records do not
// overlap, and every cell of the table is made without reading past the file; the table loaded from
// the file, which reads its rows piece by piece when shown, shows the cells of the bytes in memory.
#include "support.h"

#include "mavlink/sensor_file.h"
#include "model/reporter.h"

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
  NullReporter quiet;
  const mavlink::SensorTableResult shown =
      mavlink::LoadSensorTable(fuzz::scratchFile(data, size, QStringLiteral("Sensor_1.bin")), std::nullopt,
                               QStringLiteral(".kml"), quiet);
  if (shown.shown) {
    const int n = int(all.offsets.size());
    FUZZ_CHECK(shown.records == n);
    for (int r = 0; r < n; ++r)
      if (r < 8 || r % 64 == 0 || r >= n - 8) // the ends and a sample: every row would be slow
        for (int c = 0; c < mavlink::kSensorTableColumns; ++c)
          FUZZ_CHECK(shown.table.cell(r + 1, c) ==
                     mavlink::SensorTableCell(bytes, all.offsets[size_t(r)], c));
  }
  return 0;
}
