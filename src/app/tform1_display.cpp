// Selecting a flight and showing it on the active page: the flight list's click, the display
// dispatcher per log family, the sensor-file command set, the page change, and the two MAVLink
// family displays.
#include "app/tform1.h"

#include "app/pages/applog_page.h"
#include "app/pages/firmware_table.h"
#include "app/pages/hdia_page.h"
#include "app/pages/mavlink_tools.h"
#include "app/pages/page_ids.h"
#include "app/pages/quick_page.h"
#include "app/pages/scan_page.h"
#include "app/pages/sensor_plus_view.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "details/details_load.h"
#include "flightlog/family.h"
#include "flightlog/history.h"
#include "flightlog/log_files.h"
#include "model/choices.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

namespace skalorin::app {

namespace {

// Tells whether a key is down in a widget, so that a change made by a key counts as the user's.
class KeyWatcher : public QObject {
public:
  // The flag is borrowed, not owned. Several watchers may share one, as the tab widget and its tab
  // bar do in connectDisplay.
  KeyWatcher(QObject *parent, bool *down) : QObject(parent), down_(down) {}
  bool eventFilter(QObject *, QEvent *event) override {
    // An event filter runs before the widget handles the event, so the flag is already set when
    // the key press moves the row or the page. Losing the focus clears it too, because the release
    // may then go to another widget. Returning false lets the event through to the widget.
    if (event->type() == QEvent::KeyPress)
      *down_ = true;
    else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusOut)
      *down_ = false;
    return false;
  }

private:
  bool *down_;
};

} // namespace

void TForm1::lbFlightsClick() {
  if (lbFlights->count() == 0)
    return;
  // lbFlightsTag is the row on display, or -1 for none. Anzeige and showMavlinkFlight set it;
  // opening a folder may put it back to -1 so that row 0 of the new list counts as a new flight.
  if (lbFlights->currentRow() == lbFlightsTag)
    return; // the flight on display was chosen again
  TimerDiashow->stop();
  if (FORM2)
    FORM2->close();
  // Cut marks and time position belong to the flight shown before, so they go before
  // showSelectedFlight loads the next one.
  tabDetails->ResetCutMarks();
  tabDetails->FreigabeCut(false); // the cut controls show no span
  tabDetails->resetTimePosition();
  tabOverview->markSelectedFlightInOverview();
  showSelectedFlight();
}

// Unlike showMavlinkFlight, this runs again for the row already on display: a page or source
// change needs the same flight shown anew. MAVLink families leave at once, as showSelectedFlight
// sends them to ShowMQ or ShowH520.
void TForm1::Anzeige() {
  const flightlog::LogFamily &family = flightlog::FamilyOf(vehicleType());
  if (family.mavlink)
    return;
  pushCopterText();
  tabAppLog->AppLogTimeStamp(QString());
  if (tabDetails->valueWindowShowsChart() && pcMain->currentWidget() != tabAnalyze3)
    tabDetails->HideValueTimeLine();
  clearFirmwareColumn();
  tabDetails->clearRangePanels();
  // The clearing above comes before this check, so that an empty list also loses the firmware
  // column and range panels of the last flight.
  if (lbFlights->count() == 0)
    return;
  lbFlightsTag = lbFlights->currentRow();
  switch (model::DataSource(rgQuelle->itemIndex())) {
  case model::DataSource::Telemetry:
  case model::DataSource::RemoteGps:
    ResetSensorEnv();
    break;
  case model::DataSource::Remote:
    // Everything is switched on first and the two map commands off afterwards; in the other order
    // ResetSensorEnv would turn them on again.
    ResetSensorEnv();
    mnGoogleMap->setEnabled(false); // the radio channels have no position
    mnOSM->setEnabled(false);
    break;
  case model::DataSource::Sensor:
    SetSensorEnv();
    break;
  default:
    break;
  }
  tabAnalyze3->setEditSources();
  AnzeigeFamily(family);
  // Read after AnzeigeFamily, which has just set whether the chooser is free for this family.
  const bool sourceFree = rgQuelle->isEnabled();
  tabData->cbxProfiles->setEnabled(sourceFree);
  mnMainStart->setEnabled(sourceFree);
  mnMainStop->setEnabled(sourceFree);
  mnProfiles->setEnabled(sourceFree);
  StatusBar1->Tag = 0;
  tabAnalyze3->LoadTree();
}

// The family dispatchers: set the source chooser, then fill the active page.
void TForm1::AnzeigeFamily(const flightlog::LogFamily &family) {
  // The source is set before the page is filled, because chosenFlight reads it from rgQuelle.
  if (!family.sourceChooserFree)
    rgQuelle->setItemIndex(0);
  rgQuelle->setEnabled(family.sourceChooserFree);
  // Just the page in front is filled; the others wait until pcMainChange calls Anzeige for them.
  switch (Page(pcMain->currentIndex())) {
  case Page::Overview:
    tabOverview->showFlight(chosenFlight());
    break;
  case Page::Details:
    tabDetails->showFlight(chosenFlight());
    break;
  case Page::Hdia:
    tabHdia->showFlight(chosenFlight());
    break;
  case Page::Analyze3:
    tabAnalyze3->showFlight(chosenFlight());
    break;
  case Page::Settings:
    if (family.settingsLines == flightlog::SettingsLines::Firmware)
      firmwareTable_->FirmwareLesen();
    else if (family.settingsLines == flightlog::SettingsLines::Platform)
      firmwareTable_->PlatformLesen();
    break;
  default:
    break;
  }
}

void TForm1::ShowMQ() {
  showMavlinkFlight(true);
}
void TForm1::ShowH520() {
  showMavlinkFlight(false);
}

void TForm1::showMavlinkFlight(bool mantisQ) {
  if (lbFlights->currentRow() == lbFlightsTag)
    return;
  for (QAction *a : {mnGoogleMap, mnOSM, mnAnalyseTab, mnGoToTab, mnGoToErr, mnStartTab, mnStopTab})
    a->setEnabled(false);
  {
    // With the signals blocked, currentChanged stays silent. Otherwise a page key still held down
    // would let pcMainChange run in the middle of this display.
    const QSignalBlocker block(pcMain);
    pcMain->setCurrentWidget(tabDetails);
  }
  rgQuelle->setItemIndex(3);
  rgQuelle->setEnabled(false);
  tabDetails->clearRangePanels();
  // Noted before the file is looked up, so choosing this row again returns at the top even if the
  // file does not exist.
  lbFlightsTag = lbFlights->currentRow();
  // The column tree names the text logs' columns; a MAVLink flight has none to drag from.
  tabAnalyze3->clear();
  const QString dir = flightlog::WithDelimiter(cbxLogDir->text());
  const QString key = currentFlightKey();
  const flightlog::LogFamily &family = flightlog::FamilyOf(mantisQ ? model::kVtMantisQ : model::kVtH520);
  const QString file = family.logFile(dir, folderState().KPATH, key);
  if (!QFileInfo::exists(file))
    return;
  status(5, file);
  sensorPlus_->ShowSensorPlus(file, lbFlights->currentRow(), tabConvert->cbSensorKML->isChecked(), true,
                              false, false);
}

// ResetSensorEnv switches the same actions back on, but does not restore the flight mode bars
// cleared here. AnzeigePX4CSV enables the two map commands again after this call, so the order
// there matters.
void TForm1::SetSensorEnv() {
  for (QAction *a : {mnGoogleMap, mnOSM, mnAnalyseTab, mnGoToTab, mnGoToErr, mnStartTab, mnStopTab})
    a->setEnabled(false);
  mnCursorEin->setEnabled(false);
  mnProfiles->setEnabled(false);
  mnSlideshow->setEnabled(false);
  tabHdia->ClearFlightModeBars();
}

void TForm1::ResetSensorEnv() {
  for (QAction *a : {mnGoogleMap, mnOSM, mnAnalyseTab, mnGoToTab, mnGoToErr, mnStartTab, mnStopTab})
    a->setEnabled(true);
  mnCursorEin->setEnabled(true);
  mnProfiles->setEnabled(true);
  mnSlideshow->setEnabled(true);
}

void TForm1::pcMainChange() {
  // Column count tells a sensor table from the rest: the blank table with its 14 columns passes,
  // one with 80 or more stops here, before the search box or any page is touched.
  if (tabDetails->table().columnCount() >= 80)
    return; // a sensor table stays as it is
  TimerDiashow->stop();
  tabDetails->resetSearchHits();
  tabScan->ProgressBarScan->setValue(0);
  {
    const QSignalBlocker block(tabData->cbxProfiles);
    tabData->cbxProfiles->setCurrentIndex(0);
  }
  tabScan->rgVehicleType->setEnabled(tabScan->cbVehicleType->isChecked());
  cbxSearch->setEnabled(false);
  EnableMultiSelect();
  const Page page = Page(pcMain->currentIndex());
  switch (page) {
  case Page::Details:
    cbxSearch->setEnabled(true);
    tabOverview->setGridOverviewTag(1);
    Anzeige();
    break;
  case Page::Hdia:
  case Page::Analyze3:
    tabOverview->setGridOverviewTag(int(page));
    Anzeige();
    break;
  case Page::Scan:
    cbxSearch->setEnabled(true);
    break;
  case Page::Settings:
    Anzeige();
    break;
  default:
    break;
  }
}

void TForm1::rgQuelleClick() {
  const flightlog::LogFamily &family = flightlog::FamilyOf(vehicleType());
  if (family.mavlink)
    return;
  // For these families the sensor source goes to OpenSensorPlus instead of through Anzeige.
  if (family.px4Sensor && rgQuelle->itemIndex() == int(model::DataSource::Sensor)) {
    mavlinkTools_->OpenSensorPlus();
    return;
  }
  Anzeige();
}

// User events only: a program that changes the flight list, the source or the page never runs these.
void TForm1::connectDisplay() {
  tabDetails->connectControls();
  connect(lbFlights, &QAbstractItemView::clicked, this, [this] { lbFlightsClick(); });
  lbFlights->installEventFilter(new KeyWatcher(lbFlights, &flightKeyDown_));
  // The signal also comes when the program or the mouse moves the row. The key flag sorts those
  // out, and a mouse choice arrives through clicked above.
  connect(lbFlights, &QListWidget::currentRowChanged, this, [this] {
    if (flightKeyDown_) // moved with the keyboard
      lbFlightsClick();
  });
  connect(rgQuelle, &RadioGroup::clicked, this, [this] { rgQuelleClick(); });
  // A page chosen on the tab bar; the program's own page changes pass by.
  connect(pcMain->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
    // A click on the current tab brings no currentChanged. Were its index kept, say 2, a later
    // switch to page 2 by the program would pass as the user's.
    if (index >= 0 && index != pcMain->currentIndex())
      pageChosenByUser_ = index;
  });
  // Both are watched because the tab widget and its bar each handle page keys of their own.
  pcMain->installEventFilter(new KeyWatcher(pcMain, &pageKeyDown_));
  pcMain->tabBar()->installEventFilter(new KeyWatcher(pcMain->tabBar(), &pageKeyDown_));
  connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
    if (index != pageChosenByUser_ && !pageKeyDown_)
      return;
    // Used up here, so one click accounts for one page change.
    pageChosenByUser_ = -1;
    pcMainChange();
  });
}

// The firmware column of the settings page belongs to the flight shown before.
void TForm1::clearFirmwareColumn() {
  QAbstractItemModel *firmware = tabCommon->gridFirmware->model();
  if (!firmware || firmware->columnCount() < 2)
    return;
  for (int r = 0; r < firmware->rowCount(); ++r)
    firmware->setData(firmware->index(r, 1), QString());
}

void TForm1::pushCopterText() {
  QStringList items = cbxText->items();
  flightlog::AddToHistory(items, cbxText->text(), tabCommon->speItems->value());
  // The text is kept aside and put back after the new items are set, with signals blocked so that
  // the refresh does not look like an edit.
  const QString text = cbxText->text();
  const QSignalBlocker block(cbxText);
  cbxText->setItems(items);
  cbxText->setText(text);
}

// Reads the widgets at the moment of the call. With no current row, the index is -1 and the key
// empty.
ShownFlight TForm1::chosenFlight() const {
  ShownFlight flight;
  flight.folder = flightlog::WithDelimiter(cbxLogDir->text());
  flight.kpath = folderState().KPATH;
  flight.key = currentFlightKey();
  flight.index = lbFlights->currentRow();
  flight.source = rgQuelle->itemIndex();
  flight.vehicleType = vehicleType();
  return flight;
}

QString TForm1::currentFlightKey() const {
  const QListWidgetItem *item = lbFlights->currentItem();
  return item ? item->text() : QString();
}

} // namespace skalorin::app
