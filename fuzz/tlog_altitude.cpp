// The .tlog altitude table over any bytes: one CSV line per row below the header, never more rows than
// frames.
#include "support.h"

#include "mavlink/tlog_altitude.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const mavlink::AltitudeTable table = mavlink::TLogAnalysis(fuzz::bytes(data, size));
  FUZZ_CHECK(table.rows <= table.frames);
  if (!table.csv.isEmpty()) {
    FUZZ_CHECK(table.rows > 2);
    FUZZ_CHECK(table.csv.count('\n') == table.rows + 1);
  }
  return 0;
}
