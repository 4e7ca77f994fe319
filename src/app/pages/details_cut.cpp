// The marked span of a flight: the marks taken from the details table, the cut controls that show
// them, and the cut command.
#include "app/pages/details_page.h"

#include "app/desktop.h"
#include "app/off_window.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "flightlog/family.h"
#include "maintenance/cut.h"
#include "model/datetime.h"
#include "model/log_context.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace skalorin::app {

// The folder and key of the flight on display.
QString DetailsPage::shownFlightName() const {
  // The newline keeps the two parts apart: folder "a" with key "bc" differs from folder "ab" with
  // key "c". It also means the result is never empty, even with no flight selected, so an empty
  // cutFlight can stand for "no marks".
  const QListWidgetItem *item = frame_.lbFlights->currentItem();
  return frame_.cbxLogDir->text() + QLatin1Char('\n') + (item ? item->text() : QString());
}

// Takes a span found elsewhere as both marks. The status bar panels are left alone, since
// FreigabeCut runs without a report.
void DetailsPage::markCutSpan(double begin, double end) {
  CUTB = begin;
  CUTE = end;
  CUTBIDX = frame_.lbFlights->currentRow();
  FreigabeCut(false);
}

// Clears only the values; the controls keep showing the old marks until FreigabeCut runs, so
// callers call it next.
void DetailsPage::ResetCutMarks() {
  CUTB = 0;
  CUTE = 0;
  CUTBIDX = -1;
}

// Brings the cut controls in line with CUTB and CUTE, where 0 means "not set". Everything is reset
// first and then filled from the marks, so it must run after each change to them. With report set,
// the status bar shows the marks too, and a valid span is also logged.
void DetailsPage::FreigabeCut(bool report) {
  DataPage *d = frame_.tabData;
  d->btnCut->setEnabled(false);
  d->lblBegin->setText(CAPLABEL13);
  d->lblEnde->setText(CAPLABEL14);
  d->lblDuration->clear();
  // The marks may be set in either order: with the end at 10:00, a start set at 10:05 becomes the
  // end and 10:00 the start.
  if (CUTB > 0 && CUTE > 0 && CUTB > CUTE)
    std::swap(CUTB, CUTE);
  if (CUTB > 0)
    d->lblBegin->setText(rangeTimeText(CUTB));
  if (CUTE > 0)
    d->lblEnde->setText(rangeTimeText(CUTE));
  // Remembers whose marks these are, so that clearRangePanels can drop them when another flight is
  // shown.
  cutFlight = CUTB > 0 || CUTE > 0 ? shownFlightName() : QString();
  const maintenance::CutSpan span{CUTB, CUTE};
  if (span.valid()) {
    d->btnCut->setEnabled(true);
    CUTBIDX = frame_.lbFlights->currentRow();
    d->lblDuration->setText(maintenance::CutDurationText(span));
    if (report) {
      frame_.status(5, d->lblDuration->text());
      frame_.log(CAPBITBTN14 + QLatin1Char(' ') + d->lblDuration->text());
    }
  }
  if (report) {
    frame_.status(3, d->lblBegin->text());
    frame_.status(4, d->lblEnde->text());
  }
  // Both menu actions copy the button's state, so the three ways to the cut cannot disagree.
  frame_.mnCut->setEnabled(d->btnCut->isEnabled());
  frame_.mnCutTab->setEnabled(d->btnCut->isEnabled());
  frame_.StatusBar1->Tag = 0;
}

QString DetailsPage::rangeTimeText(double time) const {
  if (time <= 0)
    return QString();
  // An H501 log stamps the time of day only; its flight's key holds the date.
  const double day = flightlog::FamilyOf(frame_.vehicleType()).dateInKey
                         ? model::DateFromPrefix(frame_.currentFlightKey())
                         : 0;
  return maintenance::CutMarkText(time, day);
}

// Called when a table is shown: marks of another flight are dropped, and the two mark panels are
// emptied unless the same flight and source are already on display. A picked file stands in for
// the flight's name.
void DetailsPage::clearRangePanels(const QString &pickedFile) {
  const QString flight = pickedFile.isEmpty() ? shownFlightName() : pickedFile;
  if (!cutFlight.isEmpty() && cutFlight != flight) {
    ResetCutMarks();
    FreigabeCut(false);
  }
  const QString shown = flight + QLatin1Char('\n') + QString::number(frame_.rgQuelle->itemIndex());
  if (shown == panelsShown_)
    return; // the same table on another page
  panelsShown_ = shown;
  frame_.status(3, QString());
  frame_.status(4, QString());
}

// The time of the data point's row as the table's time form reads it; 0 when there is none.
double DetailsPage::dataPointTime() const {
  if (!detailsModel)
    return 0;
  // Column 0 of the data point's row holds the time as text.
  const QString cell = detailsModel->table().cell(frame_.speDataPoint->value(), 0);
  return model::ZeitToDT(cell, frame_.vehicleType(), frame_.btnArchiveTag != 0);
}

// With no table the time is 0, which clears the start mark instead of setting it.
void DetailsPage::SetStartP() {
  CUTB = dataPointTime();
  FreigabeCut(true);
}

void DetailsPage::SetEndP() {
  CUTE = dataPointTime();
  FreigabeCut(true);
}

void DetailsPage::mnStartTabClick() {
  SetStartP();
}

void DetailsPage::mnStopTabClick() {
  SetEndP();
}

void DetailsPage::mnDelTabClick() {
  ResetCutMarks();
  FreigabeCut(true);
}

// Returns true when the key was one of the cut shortcuts, even if the cut itself then had nothing
// to do. Only Ctrl is tested, so further modifiers do not matter.
bool DetailsPage::CutMarkKeys(int key, Qt::KeyboardModifiers modifiers) {
  if (!(modifiers & Qt::ControlModifier))
    return false;
  switch (key) {
  case Qt::Key_B:
    SetStartP();
    return true;
  case Qt::Key_E:
    SetEndP();
    return true;
  case Qt::Key_N:
    btnCutClick();
    return true;
  default:
    return false;
  }
}

void DetailsPage::btnCutClick() {
  const maintenance::CutSpan span{CUTB, CUTE};
  // Ctrl+N comes here without passing the button, so its enabled state is no guard. The row must
  // still be the one the marks were set on, and the item is checked as well because with nothing
  // selected the row is -1, the same as an unset CUTBIDX.
  if (!span.valid() || frame_.lbFlights->currentRow() != CUTBIDX || !frame_.lbFlights->currentItem())
    return;
  maintenance::CutResult result;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const maintenance::CutRequest request{frame_.cbxLogDir->text(), frame_.folderState().KPATH,
                                          frame_.currentFlightKey(), frame_.vehicleType(), span};
    result = RunOffWindow(frame_,
                          [&](Reporter &r) { return maintenance::CutFlight(request, desktop_.random(), r); });
    // Qt stacks override cursors, so each one set needs exactly one restore.
    QApplication::restoreOverrideCursor();
  }
  if (result.written()) {
    frame_.SelDirAct(QString()); // the new flight is listed
    frame_.status(5, result.message);
  }
}

} // namespace skalorin::app
