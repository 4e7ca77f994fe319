#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace skalorin::app {

// The displays that other parts of the program provide to the flight display. Each one is empty
// until its part sets it; an empty one shows nothing.
struct DisplaySeams {
  // Sensor file of a ground-station flight in the details table (mode 0 all, 1 filter).
  std::function<void(int)> ReadMAV;
  // Height charts of the three families, given the log file.
  std::function<void(const QString &)> HDiagramm, BrHDiagramm, H501HDiagramm;
  // Quick charts and their column tree.
  std::function<void()> AnzeigeSchnell, LoadTree;
  // Clears the flight-mode bars of the height chart.
  std::function<void()> ClearFlightModeBars;
  // Switches the value window's time line off.
  std::function<void()> HideValueTimeLine;

  // The details table's calls into the value window and the range analysis: the value chart (count
  // false) or the value count (count true) of a column; the time line moved to a time and a position
  // 0..10000 between the first and last record; the analysis from the data point.
  std::function<void(int column, bool count)> AnzeigeAddHist;
  std::function<void(double time, int position)> MoveVCursor;
  std::function<void()> Analyse;
};

// Runs a seam when it is set.
template <typename F, typename... A> void call(const F &seam, A &&...args) {
  if (seam)
    seam(std::forward<A>(args)...);
}

} // namespace skalorin::app
