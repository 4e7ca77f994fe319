#include "mavlink/crc.h"

#include "mavlink/crc_extra_table.h"

#include <algorithm>
#include <array>

namespace skalorin::mavlink {

namespace {

// Slicing tables: kTables[k][b] is the checksum change of byte b followed by k zero bytes.
constexpr int kSlice = 16;
using Tables = std::array<std::array<std::uint16_t, 256>, kSlice>;

constexpr Tables makeTables() {
  Tables t{};
  for (int b = 0; b < 256; ++b)
    t[0][size_t(b)] = CrcAccumulate(static_cast<std::uint8_t>(b), 0);
  for (size_t k = 1; k < kSlice; ++k)
    for (size_t b = 0; b < 256; ++b)
      t[k][b] = static_cast<std::uint16_t>((t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF]);
  return t;
}

constexpr Tables kTables = makeTables();

// n bytes (2 to kSlice) added in one step: the running checksum only meets the first two bytes, so
// the lookups of the others do not wait for it.
inline std::uint16_t crcStep(const std::uint8_t *data, std::size_t n, std::uint16_t crc) {
  const auto &t = kTables;
  std::uint16_t rest = 0;
  for (std::size_t j = 2; j < n; ++j)
    rest ^= t[n - 1 - j][data[j]];
  const std::uint16_t x = static_cast<std::uint16_t>(crc ^ (data[0] | (data[1] << 8)));
  return static_cast<std::uint16_t>(rest ^ t[n - 1][x & 0xFF] ^ t[n - 2][x >> 8]);
}

} // namespace

std::uint16_t CrcBytes(const std::uint8_t *data, std::size_t size, std::uint16_t crc) {
  const auto &t = kTables;
  while (size >= kSlice) {
    const std::uint16_t x = static_cast<std::uint16_t>(crc ^ (data[0] | (data[1] << 8)));
    crc = static_cast<std::uint16_t>(t[15][x & 0xFF] ^ t[14][x >> 8] ^ t[13][data[2]] ^ t[12][data[3]] ^
                                     t[11][data[4]] ^ t[10][data[5]] ^ t[9][data[6]] ^ t[8][data[7]] ^
                                     t[7][data[8]] ^ t[6][data[9]] ^ t[5][data[10]] ^ t[4][data[11]] ^
                                     t[3][data[12]] ^ t[2][data[13]] ^ t[1][data[14]] ^ t[0][data[15]]);
    data += kSlice;
    size -= kSlice;
  }
  if (size >= 2)
    return crcStep(data, size, crc);
  if (size == 1)
    crc = static_cast<std::uint16_t>((crc >> 8) ^ t[0][(crc ^ *data) & 0xFF]);
  return crc;
}

namespace detail {

const MessageCrc *directCrcs[kDirectIds] = {};

namespace {
const bool directFilled = [] {
  for (const MessageCrc &m : messageCrcs())
    if (m.id < kDirectIds)
      directCrcs[m.id] = &m;
  return true;
}();
} // namespace

const MessageCrc *findLargeId(std::uint32_t id) {
  const auto all = messageCrcs();
  const auto it = std::lower_bound(all.begin(), all.end(), id,
                                   [](const MessageCrc &m, std::uint32_t v) { return m.id < v; });
  return it != all.end() && it->id == id ? &*it : nullptr;
}

} // namespace detail

} // namespace skalorin::mavlink
