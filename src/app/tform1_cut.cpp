#include "app/pages/settings_pages.h"
#include "app/tform1.h"

#include <QAction>
#include <QPushButton>

// The marked span of a flight. The cut writers and the full refresh of the cut controls come in here.
namespace skalorin::app {

void TForm1::ResetCutMarks() {
  CUTB = 0;
  CUTE = 0;
  CUTBIDX = -1;
}

void TForm1::FreigabeCut(bool log) {
  Q_UNUSED(log);
  const bool span = CUTB > 0 && CUTB < CUTE;
  tabData->btnCut->setEnabled(span);
  mnCut->setEnabled(span);
  mnCutTab->setEnabled(span);
}

void TForm1::btnCutClick() {}

} // namespace skalorin::app
