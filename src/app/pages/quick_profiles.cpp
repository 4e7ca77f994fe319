// The quick charts' ready-made profiles: chosen in the settings sub-page or the charts' menu, reset to
// the default, and shown one after the other as a slide show.
#include "app/pages/quick_page.h"

#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "charts/quick_charts.h"
#include "flightlog/family.h"
#include "flightlog/log_files.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/regular_file.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace skalorin::app {

namespace {

// The header of a file's first line (empty when it cannot be read).
QStringList FirstLineFields(const QString &path) {
  QFile f;
  if (!model::OpenRegularFile(f, path))
    return {};
  // The read is capped at 1 << 20 bytes (1 MiB), so a file without line ends is not loaded whole.
  QByteArray line = f.readLine(1 << 20);
  // Handles both "\n" and "\r\n", so no line end sticks to the last field.
  while (line.endsWith('\n') || line.endsWith('\r'))
    line.chop(1);
  return model::SplitFields(QString::fromUtf8(line));
}

// The MAVLink families chart their own series: no profile applies to them.
bool ChartsOwnSeries(int vehicleType) {
  return flightlog::FamilyOf(vehicleType).mavlink;
}

} // namespace

// Dark red, purple and teal for the top, middle and bottom chart. The charts take the buttons'
// colours at the next AnzeigeSchnell.
void Analyze3Page::ResetChartColors() {
  data_.ColorButton2->setButtonColor(QColor(0x80, 0x00, 0x00));
  data_.ColorButton3->setButtonColor(QColor(0x80, 0x00, 0x80));
  data_.ColorButton4->setButtonColor(QColor(0x00, 0x80, 0x80));
}

void Analyze3Page::resetProfileChooser() {
  const QSignalBlocker block(data_.cbxProfiles);
  data_.cbxProfiles->setCurrentIndex(0);
}

// Profile 0 is the default. The edits and colours must be set before Anzeige, because the chart
// fill reads column, source and colour from these controls. For MAVLink families nothing changes,
// not even the page on display.
void Analyze3Page::SetProfile(int n) {
  const quint8 vehicleType = frame_.vehicleType();
  if (ChartsOwnSeries(vehicleType))
    return;
  LabeledEdit *edits[3] = {data_.LabeledEdit1, data_.LabeledEdit2, data_.LabeledEdit3};
  // The sources go back to 0 even when the profile sets no columns; the column texts then stay as
  // they are.
  for (LabeledEdit *edit : edits)
    edit->Tag = 0;
  const ShownFlight flight = frame_.chosenFlight();
  const charts::Profile profile = charts::ProfileFor(
      vehicleType, n, FirstLineFields(flightlog::TelemetryFile(flight.folder, flight.kpath, flight.key)));
  if (profile.setsColumns) {
    for (int i = 0; i < 3; ++i) {
      edits[i]->setText(profile.columns[std::size_t(i)]);
      edits[i]->Tag = profile.sources[std::size_t(i)];
    }
  }
  if (profile.resetsColours) {
    resetProfileChooser();
    ResetChartColors();
  }
  {
    // With the signals blocked, switching the page runs no handler of pcMain; the display comes
    // from the Anzeige call below.
    const QSignalBlocker block(frame_.pcMain);
    frame_.pcMain->setCurrentWidget(this);
  }
  frame_.Anzeige();
  // Only the slide show announces its profile. Entry 0 of the chooser names no profile, and the
  // upper bound keeps itemText within the list.
  if (frame_.TimerDiashow->isActive() && n > 0 && n < data_.cbxProfiles->count()) {
    const QString text = CAPPROFILES + QStringLiteral(": ") + data_.cbxProfiles->itemText(n);
    frame_.status(5, text);
    frame_.log(text);
  }
}

void Analyze3Page::cbxProfilesChange() {
  const int index = data_.cbxProfiles->currentIndex();
  // Entry 0 is the neutral entry and -1 means no choice; neither loads a profile.
  if (index > 0)
    SetProfile(index);
}

// Shows the charts with the columns now in the edits, without loading a profile.
void Analyze3Page::cbxProfilesDblClick() {
  {
    const QSignalBlocker block(frame_.pcMain);
    frame_.pcMain->setCurrentWidget(this);
  }
  frame_.Anzeige();
}

void Analyze3Page::btnDefaultProfileClick() {
  // Stopped first, so that no later tick replaces the default; the other two handlers below do the
  // same.
  frame_.TimerDiashow->stop();
  SetProfile(0);
  resetProfileChooser();
}

void Analyze3Page::mnResetProfileClick() {
  frame_.TimerDiashow->stop();
  if (ChartsOwnSeries(frame_.vehicleType()))
    return;
  SetProfile(0);
  resetProfileChooser();
}

void Analyze3Page::mnProfileClick(int n) {
  frame_.TimerDiashow->stop();
  SetProfile(n);
  resetProfileChooser();
}

void Analyze3Page::mnSlideshowClick() {
  const quint8 vehicleType = frame_.vehicleType();
  if (ChartsOwnSeries(vehicleType) || flightlog::FamilyOf(vehicleType).id == flightlog::Family::Breeze)
    return;
  TimerDiashowTag = 0;
  // The first profile appears after one timer interval, not at once.
  frame_.TimerDiashow->start();
}

void Analyze3Page::TimerDiashowTimer() {
  if (frame_.lbFlights->count() == 0) {
    frame_.TimerDiashow->stop();
    return;
  }
  SetProfile(TimerDiashowTag);
  // The tag holds the next profile, not the shown one. After kProfileCount - 1 the remainder is 0,
  // so the show starts over with the default.
  TimerDiashowTag = (TimerDiashowTag + 1) % charts::kProfileCount;
}

} // namespace skalorin::app
