#pragma once

#include <cstdint>
#include <span>

namespace skalorin::mav_defs {

// One entry of the generated message-name table (tools/gen_mav_names.py).
struct MessageName {
  std::int32_t id;
  const char *name; // the message set's name in lower case
};

// The named messages, sorted by id, each id once.
std::span<const MessageName> messageNames();

} // namespace skalorin::mav_defs
