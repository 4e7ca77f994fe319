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
  // Height charts of the three families, given the log file.
  std::function<void(const QString &)> HDiagramm, BrHDiagramm, H501HDiagramm;
  // Quick charts and their column tree.
  std::function<void()> AnzeigeSchnell, LoadTree;
  // Firmware table of a ground-station flight, platform lines of a Breeze log.
  std::function<void()> FirmwareLesen, PlatformLesen;
  // Clears the flight-mode bars of the height chart.
  std::function<void()> ClearFlightModeBars;
  // Opens a PX4 sensor file chosen by the user (Typhoon H Plus, sensor source).
  std::function<void()> OpenSensorPlus;
};

// Runs a seam when it is set.
template <typename F, typename... A> void call(const F &seam, A &&...args) {
  if (seam)
    seam(std::forward<A>(args)...);
}

} // namespace skalorin::app
