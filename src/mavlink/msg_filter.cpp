/*
 * Names the filter's message types and converts between their check marks and a bit mask. Both
 * conversions count bits from the last item, so appending an item moves the bit of every earlier
 * one and changes what a stored mask means; an item added at the front leaves the others' bits
 * alone.
 */
#include "mavlink/msg_filter.h"

namespace skalorin::mavlink {

const QStringList &MAVmsgItems() {
  static const QStringList items = {"HEARTBEAT (0)",
                                    "MAV_SYS_STATUS (1)",
                                    "PARAM_VALUE (22)",
                                    "GPS_RAW_INT (24)",
                                    "ATTITUDE (30)",
                                    "LOCAL_POSITION_NED (32)",
                                    "GLOBAL_POSITION_INT (33)",
                                    "RC_CHANNELS (65)",
                                    "VFR_HUD (74)",
                                    "HIGHRES_IMU (105)",
                                    "ALTITUDE (141)",
                                    "BATTERY_STATUS (147)",
                                    "Extended_SYS_State (245)"};
  return items;
}

std::vector<bool> MAVmsgItemsFromMask(std::uint32_t mask, int n) {
  std::vector<bool> items(static_cast<std::size_t>(std::max(0, n)));
  for (int i = n - 1; i >= 0; --i) {
    // Shifting before the test skips bit 0: with 13 items, item 12 gets bit 1 and item 0 bit 13.
    mask >>= 1;
    items[static_cast<std::size_t>(i)] = (mask & 1u) != 0;
  }
  return items;
}

std::uint32_t MAVmsgMaskFromItems(const std::vector<bool> &items) {
  const int n = static_cast<int>(items.size());
  std::uint32_t mask = 0;
  for (int i = 0; i < n; ++i)
    if (items[static_cast<std::size_t>(i)] && n - i < 32)
      mask |= 1u << (n - i);
  return mask;
}

} // namespace skalorin::mavlink
