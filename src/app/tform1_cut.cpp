/*
 * Keeps a begin and an end time, picked from the details table, and cuts that span out of the
 * flight. Each change of a mark runs through FreigabeCut, which orders the two times, remembers
 * the flight they belong to and enables the cut controls when the span is valid. clearRangePanels
 * drops the marks once another flight is displayed, and btnCutClick checks span and list row again
 * before it starts the work.
 */
#include "app/off_window.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "maintenance/cut.h"
#include "model/datetime.h"
#include "model/log_context.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The marked span of a flight: the marks taken from the details table, the cut controls that show
// them, and the cut command.
namespace skalorin::app {

// The folder and key of the flight on display.
static QString shownFlight(const TForm1 &f) {
  // The line break is added even without a current item, so the result is never empty and an empty
  // cutFlight can stand for "no marks".
  const QListWidgetItem *item = f.lbFlights->currentItem();
  return f.cbxLogDir->text() + QLatin1Char('\n') + (item ? item->text() : QString());
}

void TForm1::ResetCutMarks() {
  CUTB = 0;
  CUTE = 0;
  CUTBIDX = -1;
}

void TForm1::FreigabeCut(bool log) {
  DataPage *d = tabData;
  d->btnCut->setEnabled(false);
  d->lblBegin->setText(CAPLABEL13);
  d->lblEnde->setText(CAPLABEL14);
  d->lblDuration->clear();
  // Marks may be set in either order: a begin of 0.6 with an end of 0.5 becomes 0.5 to 0.6. A mark
  // of 0 is unset and must not be swapped.
  if (CUTB > 0 && CUTE > 0 && CUTB > CUTE)
    std::swap(CUTB, CUTE);
  if (CUTB > 0)
    d->lblBegin->setText(rangeTimeText(CUTB));
  if (CUTE > 0)
    d->lblEnde->setText(rangeTimeText(CUTE));
  cutFlight = CUTB > 0 || CUTE > 0 ? shownFlight(*this) : QString();
  const maintenance::CutSpan span{CUTB, CUTE};
  if (span.valid()) {
    d->btnCut->setEnabled(true);
    // The row is stored just for a valid span; btnCutClick refuses to cut when another row is
    // current.
    CUTBIDX = lbFlights->currentRow();
    d->lblDuration->setText(maintenance::CutDurationText(span));
    if (log) {
      status(5, d->lblDuration->text());
      this->log(CAPBITBTN14 + QLatin1Char(' ') + d->lblDuration->text());
    }
  }
  if (log) {
    status(3, d->lblBegin->text());
    status(4, d->lblEnde->text());
  }
  mnCut->setEnabled(d->btnCut->isEnabled());
  mnCutTab->setEnabled(d->btnCut->isEnabled());
  // With Tag at 0, StatusToClipboard copies panel 5 alone, without the range of panels 3 and 4.
  StatusBar1->Tag = 0;
}

QString TForm1::rangeTimeText(double time) const {
  if (time <= 0)
    return QString();
  // An H501 log stamps the time of day only; its flight's key holds the date.
  const double day = V_TYPE == model::kVtH501 ? model::DateFromPrefix(currentFlightKey()) : 0;
  return maintenance::CutMarkText(time, day);
}

void TForm1::clearRangePanels(const QString &pickedFile) {
  const QString flight = pickedFile.isEmpty() ? shownFlight(*this) : pickedFile;
  // Must run before the early return below. Switching rgQuelle from 0 to 1 within one flight
  // clears the panels but keeps the marks, as cutFlight holds no table index.
  if (!cutFlight.isEmpty() && cutFlight != flight) {
    ResetCutMarks();
    FreigabeCut(false);
  }
  const QString shown = flight + QLatin1Char('\n') + QString::number(rgQuelle->itemIndex());
  if (shown == panelsShown_)
    return; // the same table on another page
  panelsShown_ = shown;
  status(3, QString());
  status(4, QString());
}

// The time of the data point's row as the table's time form reads it; 0 when there is none.
static double DataPointTime(const TForm1 &f) {
  // The 0 counts as an unset mark, so SetStartP or SetEndP without a table clears its mark.
  if (!f.detailsModel)
    return 0;
  const QString cell = f.detailsModel->table().cell(f.speDataPoint->value(), 0);
  return model::ZeitToDT(cell, f.V_TYPE, f.btnArchiveTag != 0);
}

void TForm1::SetStartP() {
  CUTB = DataPointTime(*this);
  FreigabeCut(true);
}

void TForm1::SetEndP() {
  CUTE = DataPointTime(*this);
  FreigabeCut(true);
}

void TForm1::mnStartTabClick() {
  SetStartP();
}

void TForm1::mnStopTabClick() {
  SetEndP();
}

void TForm1::mnDelTabClick() {
  ResetCutMarks();
  FreigabeCut(true);
}

bool TForm1::CutMarkKeys(int key, Qt::KeyboardModifiers modifiers) {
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

void TForm1::btnCutClick() {
  const maintenance::CutSpan span{CUTB, CUTE};
  // Ctrl+N arrives here without passing the button, so its enabled state can't be relied on.
  if (!span.valid() || lbFlights->currentRow() != CUTBIDX || !lbFlights->currentItem())
    return;
  maintenance::CutResult result;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const maintenance::CutRequest request{cbxLogDir->text(), KPATH, currentFlightKey(), V_TYPE, span};
    result = RunOffWindow(
        *this, [&](Reporter &r) { return maintenance::CutFlight(request, desktop().random(), r); });
    QApplication::restoreOverrideCursor();
  }
  if (result.written()) {
    SelDirAct(QString()); // the new flight is listed
    // Written after the folder is listed again, so that the result of the cut is the last text set
    // here.
    status(5, result.message);
  }
}

} // namespace skalorin::app
