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

// A piece: the bytes [begin, end) of the file, whole [stamp][frame] records, cut only where a record
// starts. Bytes no frame took (garbage, a broken frame) are left out only at a cut's edges.
struct SplitPiece {
  std::vector<std::pair<qint64, qint64>> spans; // the records' bytes, joined where they touch
  qint64 frames = 0;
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
// The bytes of a piece, joined, or as the parts of the file they are (for writing without a copy).
QByteArray SplitPieceBytes(QByteArrayView data, const SplitPiece &piece);
std::vector<QByteArrayView> SplitPieceParts(QByteArrayView data, const SplitPiece &piece);

} // namespace skalorin::mavlink
