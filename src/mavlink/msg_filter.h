#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

namespace skalorin::mavlink {

// The message types the MAVLink decoder can be limited to, in the order of the filter's items.
const QStringList &MAVmsgItems();

// The filter mask: with n items, item i is bit n - i (bit 0 unused); all set is 0xFFFF.
constexpr std::uint32_t MAVmsgDefaultMask = 0xFFFF;

// The check marks that a stored mask gives to n items.
std::vector<bool> MAVmsgItemsFromMask(std::uint32_t mask, int n);
// The mask that the check marks of the items give.
std::uint32_t MAVmsgMaskFromItems(const std::vector<bool> &items);

} // namespace skalorin::mavlink
