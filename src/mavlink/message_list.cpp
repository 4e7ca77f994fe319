/*
 * Collects the distinct message ids of a stream in one pass of FrameReader and turns them into
 * text rows. ListMessageTypes fills the set that MessageTypeRows prints, so the rows come out once
 * per id and in ascending order.
 */
#include "mavlink/message_list.h"

#include "mavlink/frame_reader.h"
#include "model/mav_defs.h"

namespace skalorin::mavlink {

namespace {
// The messages the MAVLink display decodes into its table.
bool Decoded(std::uint32_t id) {
  // This list only sets the "x" mark and decodes nothing itself. Ids 87 and 253 are in it but have
  // no item in MAVmsgItems.
  switch (id) {
  case 0:
  case 1:
  case 22:
  case 24:
  case 30:
  case 32:
  case 33:
  case 65:
  case 74:
  case 87:
  case 105:
  case 141:
  case 147:
  case 245:
  case 253:
    return true;
  default:
    return false;
  }
}
} // namespace

MessageTypes ListMessageTypes(QByteArrayView data) {
  MessageTypes types;
  FrameReader reader(data);
  Frame frame;
  while (reader.next(frame)) {
    ++types.frames;
    types.ids.insert(frame.msgId);
  }
  return types;
}

QList<QStringList> MessageTypeRows(const MessageTypes &types) {
  QList<QStringList> rows;
  rows.append({QStringLiteral("MsgID"), QStringLiteral("MsgID"), QStringLiteral("*"),
               QStringLiteral("MAVlink Message")});
  for (std::uint32_t id : types.ids)
    rows.append({QString::number(id), QStringLiteral("$%1").arg(id, 3, 16, QLatin1Char('0')).toUpper(),
                 Decoded(id) ? QStringLiteral("x") : QString(),
                 mav_defs::MsgIdToStr(std::int32_t(id)).toUpper()});
  return rows;
}

} // namespace skalorin::mavlink
