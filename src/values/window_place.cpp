#include "values/window_place.h"

#include <algorithm>

namespace skalorin::values {

QRect PlaceValueWindow(const ValueWindowPlace &p) {
  const QRect &screen = p.screen;
  const int width = std::min(p.frame.width(), screen.width());
  int height = std::min(p.frame.height(), screen.height());
  int top = p.preferred.y();
  const int roomAbove = p.bandTop - p.gap - screen.top();           // from the screen's top to the band
  const int roomBelow = screen.bottom() + 1 - p.bandBottom - p.gap; // from the band to the screen's bottom
  if (top < screen.top()) {
    if (height <= roomAbove) {
      top = screen.top(); // raised to the screen's top edge, still above the band
    } else if (height <= roomBelow) {
      top = p.bandBottom + p.gap;
    } else if (roomAbove >= roomBelow) {
      height = std::max(roomAbove, p.minHeight);
      top = p.bandTop - p.gap - height;
    } else {
      height = std::max(roomBelow, p.minHeight);
      top = p.bandBottom + p.gap;
    }
  }
  top = std::clamp(top, screen.top(), screen.bottom() + 1 - std::min(height, screen.height()));
  const int left = std::clamp(p.preferred.x(), screen.left(), screen.right() + 1 - width);
  return {left, top, width, height};
}

} // namespace skalorin::values
