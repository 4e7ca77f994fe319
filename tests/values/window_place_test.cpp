/*
 * Gives PlaceValueWindow a screen, a preferred place and the band from table header to selected
 * row, and compares the frame it returns. The band stays uncovered as long as the window's least
 * height allows it.
 */
#include "values/window_place.h"

#include <gtest/gtest.h>

namespace skalorin::values {
namespace {

// A screen of 1280 x 800 whose usable area starts below a 30-pixel panel; a value window of 1000 x 300.
ValueWindowPlace Place(QPoint preferred, int bandTop, int bandBottom) {
  ValueWindowPlace p;
  p.screen = QRect(0, 30, 1280, 770);
  p.frame = QSize(1000, 300);
  p.preferred = preferred;
  p.bandTop = bandTop;
  p.bandBottom = bandBottom;
  p.gap = 4;
  p.minHeight = 120;
  return p;
}

TEST(ValueWindowPlace, KeepsTheTableHeaderAndTheSelectedRowVisible) {
  // Below a band that ends at 300 the window starts at 300 + 4 = 304. With the band from 200 to
  // 640, 200 - 4 - 30 = 166 pixels are left above and fewer below, hence the height of 166. At the
  // right, x stops at 1280 - 1000 = 280.
  const struct {
    const char *what;
    ValueWindowPlace place;
    QRect frame;
  } cases[] = {
      {"room above the main window: its place there", Place({10, 100}, 500, 520), {10, 100, 1000, 300}},
      {"raised to the screen's top, still above the header",
       Place({10, -200}, 400, 600),
       {10, 30, 1000, 300}},
      {"main window at the top: below the selected row", Place({10, -300}, 120, 300), {10, 304, 1000, 300}},
      {"row low in a tall table: above the header", Place({10, -300}, 340, 780), {10, 30, 1000, 300}},
      {"no room on either side: the larger one, shortened", Place({10, -300}, 200, 640), {10, 30, 1000, 166}},
      {"never shorter than its least height", Place({10, -300}, 100, 750), {10, 30, 1000, 120}},
      {"pushed back onto the screen at the right", Place({600, 100}, 500, 520), {280, 100, 1000, 300}},
      {"and at the left", Place({-50, 100}, 500, 520), {0, 100, 1000, 300}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const QRect frame = PlaceValueWindow(c.place);
    EXPECT_EQ(frame, c.frame);
    EXPECT_TRUE(c.place.screen.contains(frame));
  }
}

} // namespace
} // namespace skalorin::values
