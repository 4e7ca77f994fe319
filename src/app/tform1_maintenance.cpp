// The commands on the open folder's log sets: the cut marks and the cut of the details table, and
// the maintenance of the log sets (LogMaintenance).
#include "app/tform1.h"

#include "app/pages/log_maintenance.h"
#include "app/pages/settings_pages.h"

#include <QAction>
#include <QPushButton>

namespace skalorin::app {

void TForm1::connectMaintenance() {
  new LogMaintenance(*this, desktop());
  for (QAction *a : {mnStartTab, mnMainStart})
    connect(a, &QAction::triggered, this, &TForm1::mnStartTabClick);
  for (QAction *a : {mnStopTab, mnMainStop})
    connect(a, &QAction::triggered, this, &TForm1::mnStopTabClick);
  for (QAction *a : {mnDelTab, mnDelHist, mnMainDel})
    connect(a, &QAction::triggered, this, &TForm1::mnDelTabClick);
  for (QAction *a : {mnCut, mnCutTab})
    connect(a, &QAction::triggered, this, &TForm1::btnCutClick);
  connect(tabData->btnCut, &QPushButton::clicked, this, &TForm1::btnCutClick);
}

} // namespace skalorin::app
