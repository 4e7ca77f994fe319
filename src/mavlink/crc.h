#pragma once

#include <cstddef>
#include <cstdint>

namespace skalorin::mavlink {

// CRC-16/MCRF4XX as MAVLink uses it (reflected polynomial 0x8408, start 0xFFFF, no final xor).
constexpr std::uint16_t kCrcStart = 0xFFFF;

// One byte added to a running checksum (the bit-by-bit rule, the reference for the table form).
constexpr std::uint16_t CrcAccumulate(std::uint8_t byte, std::uint16_t crc) {
  std::uint8_t tmp = static_cast<std::uint8_t>(byte ^ (crc & 0xFF));
  tmp = static_cast<std::uint8_t>(tmp ^ (tmp << 4));
  return static_cast<std::uint16_t>((crc >> 8) ^ (tmp << 8) ^ (tmp << 3) ^ (tmp >> 4));
}

// The bytes added to a running checksum, sixteen at a time where it can.
std::uint16_t CrcBytes(const std::uint8_t *data, std::size_t size, std::uint16_t crc = kCrcStart);

} // namespace skalorin::mavlink
