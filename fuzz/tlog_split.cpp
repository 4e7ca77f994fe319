// Splitting a .tlog over any bytes: the pieces follow each other from the file's first byte to its
// last, each frame counted once.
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
    FUZZ_CHECK(piece.begin == end && piece.begin <= piece.end && piece.end <= qint64(size));
    FUZZ_CHECK(mavlink::SplitPieceBytes(bytes, piece).size() == piece.end - piece.begin);
    end = piece.end;
  }
  FUZZ_CHECK(end == qint64(size));
  FUZZ_CHECK(frames == plan.frames);
  return 0;
}
