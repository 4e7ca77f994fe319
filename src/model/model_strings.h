#pragma once

// The program's own texts that the log model writes, under their resource names (UTF-8 as they stand).

namespace skalorin::model::strings {

inline constexpr char RSPERCELL[] = "V pro Zelle";
inline constexpr char RSREST[] = "Rest Batt";

} // namespace skalorin::model::strings
