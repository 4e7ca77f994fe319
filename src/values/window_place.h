#pragma once

// Where the value window goes on the screen. It belongs above the main window; where the screen has
// no room there (a main window at the top of the screen, maximised), it goes beside the part of the
// details table the user works with, the table's header down to the selected row, so that neither is
// covered.

#include <QRect>

namespace skalorin::values {

struct ValueWindowPlace {
  QRect screen;       // the available area of the main window's screen
  QSize frame;        // the value window with its title bar and border
  QPoint preferred;   // its top-left corner above the main window
  int bandTop = 0;    // the table's header top ...
  int bandBottom = 0; // ... down to the selected row's bottom (the header's bottom without one)
  int gap = 0;        // space kept between the window and the band
  int minHeight = 0;  // the least height the window may be given where the screen is short
};

// The frame of the value window: its size, shortened only where neither side of the band has room for
// it, and its top-left corner, always on the screen.
QRect PlaceValueWindow(const ValueWindowPlace &place);

} // namespace skalorin::values
