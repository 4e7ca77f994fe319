#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Texts for the numbers of MAVLink v2 messages: message names, components, severities, sensor and
// mode bits, states and frames, as the message lists, decoded tables and cell hints show them.
namespace skalorin::mav_defs {

inline constexpr QStringView RSUNKNOWN = u"Unbekannt";

// Lower-case message name of the common set ("heartbeat"); any other id
// "Unbekannt MAV_CMD $<hex> (<decimal>)", a negative id in 32-bit two's complement hex.
QString MsgIdToStr(std::int32_t msgId);

// MAV_COMPONENT name with blanks and the instance as its own word ("CAMERA 2"); empty if unknown.
QString MavCompID(std::uint8_t compId);

// MAV_SEVERITY 0..7 without prefix; empty otherwise.
QString MavSeverity(std::uint8_t severity);

// Names of the set MAV_SYS_STATUS_SENSOR bits 0..27, each followed by a blank; "0" for no bit.
QString MSenStat(std::uint32_t bits);

// GPS_FIX_TYPE of the integer in the text (0 when it is none).
QString GPSFixType(QStringView value);

// MAV_LANDED_STATE 1..4; "MAV landed state undef" otherwise.
QString MLSToStr(std::uint8_t state);

// "MAV_STATE: " and the state name.
QString MSTToStr(std::uint8_t state);

// "MAV_MODE_FLAG: " and the names of the set flags.
QString MMFToStr(std::uint8_t flags);

// MAV_FRAME name of the global frames 5, 6 and 11; empty otherwise.
QString CoordFrameToStr(std::int32_t frame);

} // namespace skalorin::mav_defs
