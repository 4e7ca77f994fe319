#pragma once

namespace skalorin::app {

// The pages of pcMain, in their order (the index of each in pcMain).
enum class Page { Overview = 0, Details, Hdia, Analyze3, Scan, Settings, AppLog };

} // namespace skalorin::app
