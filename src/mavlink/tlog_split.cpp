/*
 * Finds where a log's clock falls back and divides its bytes there. PlanSplit walks the frames
 * once, closes the current piece at a jump and ends the last one at the data's size. The piece
 * functions slice by these offsets, so a plan fits only the data it was made from.
 */
#include "mavlink/tlog_split.h"

#include "mavlink/frame_reader.h"
#include "model/file_names.h"

namespace skalorin::mavlink {

namespace {
constexpr std::int64_t MaxJumpBackMs = 30000;
} // namespace

std::optional<std::int64_t> SplitFrameTime(QByteArrayView data, const Frame &frame) {
  const Payload payload(data, frame);
  switch (frame.msgId) {
  case 4:
  case 24:
  case 27:
  case 105:
  case 141:
    return std::int64_t(payload.uintLE(0, 8) / 1000); // microseconds
  case 30:
  case 31:
  case 32:
  case 33:
  case 65:
  case 83:
  case 87:
  case 259:
  case 262:
  case 265:
    return std::int64_t(payload.uint32(0)); // milliseconds since boot
  default:
    return std::nullopt;
  }
}

SplitPlan PlanSplit(QByteArrayView data) {
  SplitPlan plan;
  plan.pieces.emplace_back();
  FrameReader reader(data);
  Frame frame;
  std::int64_t last = 0;
  bool haveLast = false;
  while (reader.next(frame)) {
    ++plan.frames;
    if (frame.componentId == 1) {
      if (const std::optional<std::int64_t> time = SplitFrameTime(data, frame)) {
        // With `last` at 100,000 a time of 69,999 starts a new piece, 70,000 does not.
        if (haveLast && *time < last - MaxJumpBackMs && plan.pieces.back().frames > 0) {
          // The cut falls at the start of the frame's record: its stamp, where it has one.
          const qint64 cut = frame.hasStamp() ? frame.stampOffset : frame.offset;
          plan.pieces.back().end = cut;
          plan.pieces.push_back({cut, cut, 0});
        }
        // Smaller steps back are taken over too, so the comparison is with the previous timed
        // frame, not the highest time.
        last = *time;
        haveLast = true;
      }
    }
    ++plan.pieces.back().frames;
  }
  plan.pieces.back().end = data.size();
  return plan;
}

QString SplitPieceName(const QString &source, int k) {
  return model::ChangeFileExt(source, QStringLiteral("_%1.tlog").arg(k));
}

// The view shares the memory of `data`, which must outlive it.
std::vector<QByteArrayView> SplitPieceParts(QByteArrayView data, const SplitPiece &piece) {
  return {data.sliced(piece.begin, piece.end - piece.begin)};
}

QByteArray SplitPieceBytes(QByteArrayView data, const SplitPiece &piece) {
  return data.sliced(piece.begin, piece.end - piece.begin).toByteArray();
}

} // namespace skalorin::mavlink
