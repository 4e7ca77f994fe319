/*
 * Translates numbers from MAVLink messages into display texts. Message ids are searched in a
 * sorted table, component ids go through ranges and then single values, and the smaller
 * enumerations use arrays indexed by the value or a switch. Bit fields share one helper that joins
 * the names of the set bits. The functions keep no changing state and can be called in any order.
 * A number without a name gives, depending on the function, an empty text, a fixed text or one
 * with RSUNKNOWN.
 */
#include "model/mav_defs.h"

#include "model/format.h"
#include "model/mav_names_table.h"
#include "model/sk_common.h"

#include <algorithm>
#include <array>

namespace skalorin::mav_defs {

namespace {

QString unknownMessage(std::int32_t msgId) {
  // The hex digits show the id's 32 bits, so -1 reads $FFFFFFFF.
  return RSUNKNOWN.toString() + QStringLiteral(" MAV_CMD $") + model::IntToHex(msgId, 2) +
         QStringLiteral(" (") + QString::number(msgId) + u')';
}

// Names of the set bits, in bit order; names[i] belongs to bit i.
template <std::size_t N>
QString setBitNames(std::uint32_t bits, const std::array<const char16_t *, N> &names) {
  // Adds no separator of its own: a blank between names has to be part of the name. With the
  // sensor names of MSenStat, 0x21 (bits 0 and 5) gives "3D_GYRO GPS ". Set bits from N upwards
  // are passed over without a trace.
  QString text;
  for (std::size_t i = 0; i < N; ++i) {
    // N must not exceed 32, since shifting a 32-bit value by 32 or more is undefined. The arrays
    // used here have 28 and 8 names.
    if (bits & (std::uint32_t{1} << i)) {
      text += QStringView(names[i]);
    }
  }
  return text;
}

} // namespace

QString MsgIdToStr(std::int32_t msgId) {
  // Two names are shown in a form of their own.
  if (msgId == 340) {
    return QStringLiteral("UTM_global_position");
  }
  // Like the id above, this one is answered before the search, so its text wins over an entry of
  // the table with the same id.
  if (msgId == 400) {
    return QStringLiteral("play_tune v2");
  }
  const auto names = messageNames();
  // The binary search relies on the table being in ascending order of id; an entry out of place
  // could make other messages unfindable.
  const auto it = std::lower_bound(names.begin(), names.end(), msgId,
                                   [](const MessageName &entry, std::int32_t id) { return entry.id < id; });
  // lower_bound stops at the first id that is not smaller, which for a gap in the table is the
  // next message, so the id has to be compared again.
  if (it != names.end() && it->id == msgId) {
    return QString::fromLatin1(it->name);
  }
  return unknownMessage(msgId);
}

QString MavCompID(std::uint8_t compId) {
  const int id = compId;
  auto numbered = [](const char *word, int instance) {
    return QString::fromLatin1(word) + u' ' + QString::number(instance);
  };
  // Must stay ahead of the USER range, which includes 87 and would return plain "USER 63" (87 -
  // 24).
  if (id == 87) {
    return QStringLiteral("USER 63 (H520 - CGO-ET?)");
  }
  // The subtracted number makes instances count from 1: 25 is "USER 1" and 99 is "USER 75". The
  // ranges below work alike, so 101 is "CAMERA 2".
  if (id >= 25 && id <= 99) {
    return numbered("USER", id - 24);
  }
  if (id >= 100 && id <= 105) {
    return numbered("CAMERA", id - 99);
  }
  if (id >= 140 && id <= 153) {
    return numbered("SERVO", id - 139);
  }
  // Gimbal 1 has the separate id 154, so this range starts with instance 2: 171 - 169 = 2, up to 6
  // for 175.
  if (id >= 171 && id <= 175) {
    return numbered("GIMBAL", id - 169);
  }
  switch (id) {
  case 0:
    return QStringLiteral("ALL");
  case 1:
    return QStringLiteral("AUTOPILOT 1");
  case 154:
    return QStringLiteral("GIMBAL 1");
  case 155:
    return QStringLiteral("LOG");
  case 156:
    return QStringLiteral("ADSB");
  case 157:
    return QStringLiteral("OSD");
  case 158:
    return QStringLiteral("PERIPHERAL");
  case 159:
    return QStringLiteral("QX1_GIMBAL");
  case 160:
    return QStringLiteral("FLARM");
  case 180:
    return QStringLiteral("MAPPER");
  case 190:
    return QStringLiteral("MISSIONPLANNER");
  case 195:
    return QStringLiteral("PATHPLANNER");
  case 200:
    return QStringLiteral("IMU");
  case 201:
    return QStringLiteral("IMU 2");
  case 202:
    return QStringLiteral("IMU 3");
  case 220:
    return QStringLiteral("GPS");
  case 221:
    return QStringLiteral("GPS 2");
  case 240:
    return QStringLiteral("UDP BRIDGE");
  case 241:
    return QStringLiteral("UART BRIDGE");
  case 250:
    return QStringLiteral("SYSTEM CONTROL");
  default:
    return {};
  }
}

QString MavSeverity(std::uint8_t severity) {
  static constexpr std::array<const char16_t *, 8> names = {u"EMERGENCY", u"ALERT",  u"CRITICAL", u"ERROR",
                                                            u"WARNING",   u"NOTICE", u"INFO",     u"DEBUG"};
  // The value is unsigned, so the upper bound is the only check needed before indexing; 8 and
  // above give an empty text.
  return severity < names.size() ? QString::fromUtf16(names[severity]) : QString();
}

QString MSenStat(std::uint32_t bits) {
  static constexpr std::array<const char16_t *, 28> names = {
      u"3D_GYRO ",
      u"3D_ACCEL ",
      u"3D_MAG ",
      u"ABSOLUTE_PRESSURE ",
      u"DIFFERENTIAL_PRESSURE ",
      u"GPS ",
      u"OPTICAL_FLOW ",
      u"VISION_POSITION ",
      u"LASER_POSITION ",
      u"EXTERNAL_GROUND_TRUTH ",
      u"ANGULAR_RATE_CONTROL ",
      u"ATTITUDE_STABILIZATION ",
      u"YAW_POSITION ",
      u"Z_ALTITUDE_CONTROL ",
      u"XY_POSITION_CONTROL ",
      u"MOTOR_OUTPUTS ",
      u"RC_RECEIVER ",
      u"3D_GYRO2 ",
      u"3D_ACCEL2 ",
      u"3D_MAG2 ",
      u"GEOFENCE ",
      u"AHRS ",
      u"TERRAIN ",
      u"REVERSE_MOTOR ",
      u"LOGGING ",
      u"BATTERY ",
      u"PROXIMITY ",
      u"SATCOM ",
  };
  // Zero is answered here because the helper would return an empty text for it. A value with none
  // but bits 28 to 31 set does reach the helper and comes back empty.
  if (bits == 0) {
    return QStringLiteral("0");
  }
  return setBitNames(bits, names);
}

QString GPSFixType(QStringView value) {
  static constexpr std::array<const char16_t *, 9> names = {
      u"No GPS connected",
      u"No position information, GPS is connected",
      u"2D position",
      u"3D position",
      u"DGPS/SBAS aided 3D position",
      u"RTK float, 3D position",
      u"RTK fixed, 3D position",
      u"Static fixed, typically used for base stations",
      u"PPP, 3D position",
  };
  // Blanks around the number are removed first. Text that is no integer counts as 0 and therefore
  // reads "No GPS connected", not RSUNKNOWN.
  const int fixType = sk_common::StrToIntDef(value.trimmed(), 0);
  // The parsed number can be negative, so both ends are checked before it becomes an index: -1 and
  // 9 both give RSUNKNOWN.
  if (fixType < 0 || fixType >= static_cast<int>(names.size())) {
    return RSUNKNOWN.toString();
  }
  return QString::fromUtf16(names[fixType]);
}

QString MLSToStr(std::uint8_t state) {
  switch (state) {
  case 1:
    return QStringLiteral("Landed (on ground)");
  case 2:
    return QStringLiteral("In air");
  case 3:
    return QStringLiteral("Currently taking off");
  case 4:
    return QStringLiteral("Currently landing");
  default:
    return QStringLiteral("MAV landed state undef");
  }
}

QString MSTToStr(std::uint8_t state) {
  static constexpr std::array<const char16_t *, 9> names = {u"UNINIT",    u"BOOT",     u"CALIBRATING",
                                                            u"STANDBY",   u"ACTIVE",   u"CRITICAL",
                                                            u"EMERGENCY", u"POWEROFF", u"FLIGHT_TERMINATION"};
  // The prefix is written for unknown states too: 9 gives "MAV_STATE: Unbekannt".
  const QString name = state < names.size() ? QString::fromUtf16(names[state]) : RSUNKNOWN.toString();
  return QStringLiteral("MAV_STATE: ") + name;
}

QString MMFToStr(std::uint8_t flags) {
  // The last name needs no blank because bit 7 is appended last. 0x81 gives "CUSTOM_MODE_ENABLED
  // SAFETY_ARMED" behind the prefix.
  static constexpr std::array<const char16_t *, 8> names = {
      u"CUSTOM_MODE_ENABLED ", u"TEST_ENABLED ", u"AUTO_ENABLED ",         u"GUIDED_ENABLED ",
      u"STABILIZE_ENABLED ",   u"HIL_ENABLED ",  u"MANUAL_INPUT_ENABLED ", u"SAFETY_ARMED"};
  // Eight names cover all bits of the byte, so a value other than zero yields at least one name.
  const QString text = flags == 0 ? RSUNKNOWN.toString() : setBitNames(flags, names);
  return QStringLiteral("MAV_MODE_FLAG: ") + text;
}

QString CoordFrameToStr(std::int32_t frame) {
  switch (frame) {
  case 5:
    return QStringLiteral("GLOBAL");
  case 6:
    return QStringLiteral("GLOBAL_RELATIVE_ALT");
  case 11:
    return QStringLiteral("GLOBAL_TERRAIN_ALT");
  default:
    return {};
  }
}

} // namespace skalorin::mav_defs
