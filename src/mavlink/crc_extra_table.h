#pragma once

#include <cstdint>
#include <span>

namespace skalorin::mavlink {

// One message of the generated checksum table (tools/gen_mav_crc_extra.py).
struct MessageCrc {
  std::uint32_t id;
  std::uint8_t crcExtra;   // seed added to the frame's checksum
  std::uint8_t baseLength; // payload bytes without the extension fields
  std::uint8_t fullLength; // payload bytes with them: what a trimmed payload is extended to
};

// The messages of the common set, sorted by id, each id once.
std::span<const MessageCrc> messageCrcs();

// The entry of an id, nullptr for an id the message set does not define. Most ids are small: a direct
// index for them (filled at start-up), a binary search for the rest.
namespace detail {
inline constexpr std::uint32_t kDirectIds = 1024;
extern const MessageCrc *directCrcs[kDirectIds];
const MessageCrc *findLargeId(std::uint32_t id);
} // namespace detail
inline const MessageCrc *FindMessageCrc(std::uint32_t id) {
  return id < detail::kDirectIds ? detail::directCrcs[id] : detail::findLargeId(id);
}

} // namespace skalorin::mavlink
