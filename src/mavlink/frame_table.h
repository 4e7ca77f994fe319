#pragma once

#include "details/details_table.h"
#include "mavlink/file_bytes.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace skalorin::mavlink {

// The frame table of the MAVLink display: 276 columns, one row per frame, each cell made from the
// frame's bytes when it is shown.
inline constexpr int kFrameTableColumns = 276;
QStringList FrameTableHeader();
// Cell text of the frame at frameOffset (its start byte): header bytes, name, length, then payload,
// checksum and the 8 bytes after it as hex; a status text shows its severity and characters.
QString FrameTableCell(QByteArrayView data, qint64 frameOffset, int column);

// The details table over the frames at the given offsets.
details::DetailsTable MavlinkTable(std::shared_ptr<const FileBytes> file, std::vector<qint64> frameOffsets);

} // namespace skalorin::mavlink
