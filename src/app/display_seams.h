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
  // Sensor file of a ground-station flight in the details table (mode 0 all, 1 filter).
  std::function<void(int)> ReadMAV;
  // Firmware table of a ground-station flight, platform lines of a Breeze log.
  std::function<void()> FirmwareLesen, PlatformLesen;
  // Opens a PX4 sensor file chosen by the user (Typhoon H Plus, sensor source).
  std::function<void()> OpenSensorPlus;
  // Switches the value window's time line off.
  std::function<void()> HideValueTimeLine;

  // The details table's calls into the value window: the value chart (count false) or the value
  // count (count true) of a column; the time line moved to a time and a position 0..10000 between
  // the first and last record.
  std::function<void(int column, bool count)> AnzeigeAddHist;
  std::function<void(double time, int position)> MoveVCursor;
};

// Runs a seam when it is set.
template <typename F, typename... A> void call(const F &seam, A &&...args) {
  if (seam)
    seam(std::forward<A>(args)...);
}

} // namespace skalorin::app
