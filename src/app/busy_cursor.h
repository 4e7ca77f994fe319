#pragma once

#include <QApplication>

namespace skalorin::app {

// The hour-glass cursor for the lifetime of a long command; restored on every way out.
class BusyCursor {
public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor &) = delete;
  BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace skalorin::app
