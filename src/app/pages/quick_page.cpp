// The quick-analysis page's wiring: the profile controls of the settings sub-page and of the charts'
// menu, the slide show, the charts' mouse and the page's keys.
#include "app/pages/quick_page.h"

#include "app/form_helpers.h"
#include "app/pages/settings_pages.h"
#include "app/tform1.h"
#include "flightlog/family.h"
#include "model/log_context.h"
#include "views/chart_layer.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace skalorin::app {

using views::TimeChart;

// Call it once: a second call would connect every signal again and run the handlers twice.
void Analyze3Page::connectToFrame() {
  // activated comes only from a choice by the user, not from setCurrentIndex, and also when the
  // same entry is chosen again.
  connect(data_.cbxProfiles, &QComboBox::activated, this, [this] { cbxProfilesChange(); });
  new EventWatcher(data_.cbxProfiles, QEvent::MouseButtonDblClick, [this] { cbxProfilesDblClick(); });
  connect(data_.btnDefaultProfile, &QPushButton::clicked, this, &Analyze3Page::btnDefaultProfileClick);
  connect(frame_.mnResetProfile, &QAction::triggered, this, &Analyze3Page::mnResetProfileClick);
  // The menu items are matched by position: the first action is profile 1, since profile 0 is the
  // default set by the reset item. Reordering the menu changes which profile an item shows.
  const QList<QAction *> profiles = frame_.mnProfiles->actions();
  for (int i = 0; i < profiles.size(); ++i)
    connect(profiles[i], &QAction::triggered, this, [this, i] { mnProfileClick(i + 1); });
  connect(frame_.mnSlideshow, &QAction::triggered, this, &Analyze3Page::mnSlideshowClick);
  connect(frame_.TimerDiashow, &QTimer::timeout, this, &Analyze3Page::TimerDiashowTimer);
  for (TimeChart *chart : {Chart3, Chart4, Chart5})
    connect(chart, &TimeChart::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, bool) { ChartsQuickMouseUp(b, m); });
  connectColumnTree();
}

void Analyze3Page::showFlight(const ShownFlight &flight) {
  AnzeigeSchnell(flight);
}

// Escape stops the slide show. F5 starts it without touching TimerDiashowTag, so it goes on with
// the next profile, while the menu item begins again at 0.
void Analyze3Page::keyUp(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape)
    frame_.TimerDiashow->stop();
  if (key == Qt::Key_F5 && flightlog::FamilyOf(frame_.vehicleType()).id != flightlog::Family::Breeze)
    frame_.TimerDiashow->start();
}

// Ctrl with any button, or the middle button alone, resets the zoom of all three charts, whichever
// was clicked.
void Analyze3Page::ChartsQuickMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if ((modifiers & Qt::ControlModifier) || button == Qt::MiddleButton)
    for (TimeChart *chart : {Chart3, Chart4, Chart5})
      chart->resetZoom();
}

} // namespace skalorin::app
