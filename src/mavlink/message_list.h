#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <cstdint>
#include <set>

namespace skalorin::mavlink {

// The message types of a MAVLink file: every id its frames carry, known to the message set or not.
struct MessageTypes {
  qint64 frames = 0;
  std::set<std::uint32_t> ids;
};
MessageTypes ListMessageTypes(QByteArrayView data);

// The rows of the list: the id in decimal, as "$" and upper-case hex (3 digits at least), "x" when the
// program decodes that message, and the message's name in upper case. The first row is the header.
QList<QStringList> MessageTypeRows(const MessageTypes &types);

} // namespace skalorin::mavlink
