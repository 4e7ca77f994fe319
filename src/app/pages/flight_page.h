#pragma once

#include <QString>

namespace skalorin::app {

// The flight the frame hands to its pages when the user chooses one (or the folder opens on one).
struct ShownFlight {
  QString folder;      // the open folder, with its trailing delimiter
  QString kpath;       // its telemetry subfolder (KPATH), with its trailing "/"
  QString key;         // the flight's key in the flight list
  int index = -1;      // the flight's row in the flight list
  int source = 0;      // the data source chosen (rgQuelle)
  int vehicleType = 5; // the shown flight's vehicle type (its file's own, else the folder's)
};

// A page that shows the chosen flight. The frame calls showFlight on the page on display when a
// flight is chosen or the page is opened, and clear when there is no flight to show.
class FlightPage {
public:
  virtual ~FlightPage() = default;
  virtual void showFlight(const ShownFlight &flight) = 0;
  virtual void clear() = 0;
};

} // namespace skalorin::app
