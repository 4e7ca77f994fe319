// The MAVLink frame reader over any bytes: every frame lies inside the file, frames follow each other
// without overlap, and the counts agree with the frames given.
#include "support.h"

#include "mavlink/frame_reader.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);
  mavlink::FrameReader reader(bytes);
  mavlink::Frame f;
  qint64 count = 0, lastEnd = 0;
  while (reader.next(f)) {
    ++count;
    FUZZ_CHECK(f.offset >= lastEnd);
    FUZZ_CHECK(f.end() <= qint64(size));
    FUZZ_CHECK(static_cast<uint8_t>(bytes[f.offset]) == mavlink::kStartV2);
    FUZZ_CHECK(!f.hasStamp() || (f.stampOffset >= lastEnd && f.stampOffset + 8 == f.offset));
    const mavlink::Payload p(bytes, f);
    FUZZ_CHECK(p.storedLength() == f.length && p.length() >= f.length);
    lastEnd = f.end();
  }
  FUZZ_CHECK(reader.stats().frames == count);
  FUZZ_CHECK(reader.stats().badChecksum >= 0 && reader.stats().v1Frames >= 0);
  return 0;
}
