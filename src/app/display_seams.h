#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace skalorin::app {

// The displays that other parts of the program provide to the flight display. Each one is empty
// until its part sets it; an empty one shows nothing.
struct DisplaySeams {
  // MAVLink reader: file, flight index, track, grid, emergency scan, text overview.
  std::function<bool(const QString &, int, bool, bool, bool, bool)> ShowSensorPlus;
  // Firmware table of a ground-station flight, platform lines of a Breeze log.
  std::function<void()> FirmwareLesen, PlatformLesen;
  // Opens a PX4 sensor file chosen by the user (Typhoon H Plus, sensor source).
  std::function<void()> OpenSensorPlus;
};

// Runs a seam when it is set.
template <typename F, typename... A> void call(const F &seam, A &&...args) {
  if (seam)
    seam(std::forward<A>(args)...);
}

} // namespace skalorin::app
