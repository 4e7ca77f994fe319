#pragma once

#include "mavlink/frame_reader.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace skalorin::mavlink {

// Splitting a .tlog where its clock jumps back by more than 30 s (a log that holds several power-ups).

// Time of a frame in milliseconds, for the messages that carry one (boot time or a microsecond clock).
std::optional<std::int64_t> SplitFrameTime(QByteArrayView data, const Frame &frame);

// A piece: the bytes [begin, end) of the file, cut only where a [stamp][frame] record starts. The
// pieces follow each other without a gap from the file's first byte to its last, so that joined they
// are the file: MAVLink 1 frames, frames with a wrong checksum and any other bytes stay where they
// lie, in the piece of the frames around them.
struct SplitPiece {
  qint64 begin = 0, end = 0;
  qint64 frames = 0; // the MAVLink 2 frames that start in it
};
struct SplitPlan {
  qint64 frames = 0;
  std::vector<SplitPiece> pieces; // one piece: the file is consistent, nothing to split
};
// The pieces of a file: a new piece begins at a frame of component 1 whose time lies more than
// 30,000 ms before the time of the one before it.
SplitPlan PlanSplit(QByteArrayView data);

// The name of piece k (from 1): the source without its extension + "_" + k + ".tlog".
QString SplitPieceName(const QString &source, int k);
// The bytes of a piece, copied, or as the parts of the file they are (for writing without a copy).
QByteArray SplitPieceBytes(QByteArrayView data, const SplitPiece &piece);
std::vector<QByteArrayView> SplitPieceParts(QByteArrayView data, const SplitPiece &piece);

} // namespace skalorin::mavlink
