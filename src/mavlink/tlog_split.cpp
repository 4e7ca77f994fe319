#include "mavlink/tlog_split.h"

#include "mavlink/frame_reader.h"
#include "model/file_names.h"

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
        if (haveLast && *time < last - MaxJumpBackMs && plan.pieces.back().frames > 0)
          plan.pieces.emplace_back();
        last = *time;
        haveLast = true;
      }
    }
    SplitPiece &piece = plan.pieces.back();
    const qint64 begin = frame.hasStamp() ? frame.stampOffset : frame.offset;
    if (!piece.spans.empty() && piece.spans.back().second == begin)
      piece.spans.back().second = frame.end();
    else
      piece.spans.emplace_back(begin, frame.end());
    ++piece.frames;
  }
  return plan;
}

QString SplitPieceName(const QString &source, int k) {
  return model::ChangeFileExt(source, QStringLiteral("_%1.tlog").arg(k));
}

std::vector<QByteArrayView> SplitPieceParts(QByteArrayView data, const SplitPiece &piece) {
  std::vector<QByteArrayView> parts;
  parts.reserve(piece.spans.size());
  for (const auto &[begin, end] : piece.spans)
    parts.push_back(data.sliced(begin, end - begin));
  return parts;
}

QByteArray SplitPieceBytes(QByteArrayView data, const SplitPiece &piece) {
  QByteArray bytes;
  qint64 total = 0;
  for (const auto &[begin, end] : piece.spans)
    total += end - begin;
  bytes.reserve(total);
  for (const auto &[begin, end] : piece.spans)
    bytes.append(data.sliced(begin, end - begin));
  return bytes;
}

} // namespace skalorin::mavlink
