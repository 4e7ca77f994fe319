#include "mavlink/crc.h"

#include "mavlink/crc_extra_table.h"

#include <algorithm>
#include <array>

namespace skalorin::mavlink {

namespace {

// Slicing tables: kTables[k][b] is the checksum change of byte b followed by k zero bytes.
using Tables = std::array<std::array<std::uint16_t, 256>, 8>;

constexpr Tables makeTables() {
  Tables t{};
  for (int b = 0; b < 256; ++b)
    t[0][size_t(b)] = CrcAccumulate(static_cast<std::uint8_t>(b), 0);
  for (size_t k = 1; k < 8; ++k)
    for (size_t b = 0; b < 256; ++b)
      t[k][b] = static_cast<std::uint16_t>((t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF]);
  return t;
}

constexpr Tables kTables = makeTables();

} // namespace

std::uint16_t CrcBytes(const std::uint8_t *data, std::size_t size, std::uint16_t crc) {
  const auto &t = kTables;
  while (size >= 8) {
    const std::uint16_t x = static_cast<std::uint16_t>(crc ^ (data[0] | (data[1] << 8)));
    crc = static_cast<std::uint16_t>(t[7][x & 0xFF] ^ t[6][x >> 8] ^ t[5][data[2]] ^ t[4][data[3]] ^
                                     t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]]);
    data += 8;
    size -= 8;
  }
  while (size--)
    crc = static_cast<std::uint16_t>((crc >> 8) ^ t[0][(crc ^ *data++) & 0xFF]);
  return crc;
}

namespace {
// Most ids are small: a direct index for them, a binary search for the rest.
struct DirectIndex {
  std::array<const MessageCrc *, 1024> entry{};
  DirectIndex() {
    for (const MessageCrc &m : messageCrcs())
      if (m.id < entry.size())
        entry[m.id] = &m;
  }
};
const DirectIndex kDirect;
} // namespace

const MessageCrc *FindMessageCrc(std::uint32_t id) {
  if (id < kDirect.entry.size())
    return kDirect.entry[id];
  const auto all = messageCrcs();
  const auto it = std::lower_bound(all.begin(), all.end(), id,
                                   [](const MessageCrc &m, std::uint32_t v) { return m.id < v; });
  return it != all.end() && it->id == id ? &*it : nullptr;
}

} // namespace skalorin::mavlink
