// The maintenance of the open folder's log sets is a class of its own (LogMaintenance).
#include "app/tform1.h"

#include "app/pages/log_maintenance.h"

namespace skalorin::app {

void TForm1::connectMaintenance() {
  new LogMaintenance(*this, desktop());
}

} // namespace skalorin::app
