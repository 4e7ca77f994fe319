// Splitting a .tlog over any bytes: the pieces hold every frame once, in order, as whole records
// inside the file.
#include "support.h"

#include "mavlink/tlog_split.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);
  const mavlink::SplitPlan plan = mavlink::PlanSplit(bytes);
  FUZZ_CHECK(!plan.pieces.empty());
  qint64 frames = 0, end = 0;
  for (const mavlink::SplitPiece &piece : plan.pieces) {
    FUZZ_CHECK(piece.frames > 0 || plan.pieces.size() == 1);
    frames += piece.frames;
    qint64 total = 0;
    for (const auto &[begin, stop] : piece.spans) {
      FUZZ_CHECK(begin >= end && begin < stop && stop <= qint64(size));
      end = stop;
      total += stop - begin;
    }
    FUZZ_CHECK(mavlink::SplitPieceBytes(bytes, piece).size() == total);
  }
  FUZZ_CHECK(frames == plan.frames);
  return 0;
}
