#include "app/tform1.h"

#include "app/app_log.h"
#include "app/header_model.h"
#include "app/links.h"
#include "app/pages/applog_page.h"
#include "app/pages/convert_command.h"
#include "app/pages/firmware_grid_events.h"
#include "app/pages/firmware_table.h"
#include "app/pages/hdia_page.h"
#include "app/pages/mavlink_tools.h"
#include "app/pages/quick_page.h"
#include "app/pages/scan_page.h"
#include "app/pages/sensor_plus_view.h"
#include "app/pages/settings_pages.h"
#include "app/pages/settings_store.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/tform2.h"
#include "app/tform4.h"
#include "app/widgets/check_group.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "app/widgets/tab_order.h"
#include "app/widgets/track_bar.h"
#include "model/yun_defs.h"

#include "values/window_place.h"
#include "views/chart_layer.h"
#include "views/details_model.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCheckBox>
#include <QLineEdit>

namespace skalorin::app {

TForm1::TForm1(QStringList arguments, std::unique_ptr<Desktop> desktop, QWidget *parent)
    : QMainWindow(parent), desktop_(desktop ? std::move(desktop) : std::make_unique<SystemDesktop>()),
      arguments_(std::move(arguments)) {
  buildShell();
  links_ = new Links(*this, *desktop_);
  FormCreate();
  settings_ = std::make_unique<SettingsStore>(*this);
  settings_->restore();
  updateFromRestoredSettings();
  connectFrame();
  connectSettingsHandlers();
  connectFolder();
  connectDisplay();
  sensorPlus_ = new SensorPlusView(*this);
  convertCommand_ = new ConvertCommand(*this, *sensorPlus_);
  firmwareTable_ = new FirmwareTable(*this);
  tabHdia->connectToFrame();
  tabAnalyze3->connectToFrame();
  connectMaintenance();
  mavlinkTools_ = new MavlinkTools(*this, *desktop_, *sensorPlus_);
  connect(mnMainScanRec, &QAction::triggered, tabScan, &ScanPage::btnFlugBuchClick);
  new FirmwareGridEvents(tabCommon->gridFirmware, [this] { clearFirmwareColumn(); });
  OrderTabsByLayout(centralWidget());
}

TForm1::~TForm1() {
  // A window destroyed without being closed still keeps its settings.
  if (!settings_->saved())
    settings_->save();
}

QString TForm1::settingsFileName() {
  return SettingsStore::fileName();
}

const model::UserSettings &TForm1::settings() const {
  return settings_->value();
}

void TForm1::buildShell() {
  setObjectName(QStringLiteral("Form1"));
  resize(1001, 678);
  setMinimumSize(640, 480);
  setAcceptDrops(true);
  setWindowIcon(TForm4::icon());

  TimerDiashow = new QTimer(this);
  TimerDiashow->setObjectName(QStringLiteral("TimerDiashow"));
  TimerDiashow->setInterval(3000);

  pcMain = new QTabWidget;
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcMain->setDocumentMode(false);
  tabOverview = new OverviewPage(*this);
  tabDetails = new DetailsPage(*this, *desktop_);
  tabData = new DataPage(*this); // the quick-analysis page serves some of its controls
  tabHdia = new HdiaPage(*this, desktop());
  tabAnalyze3 = new Analyze3Page(*this, desktop(), *tabData);
  tabScan = new ScanPage(*this, desktop());
  tabSettings = new QWidget;
  tabSettings->setObjectName(QStringLiteral("tabSettings"));
  tabAppLog = new AppLogPage(*this, desktop());
  AppLog = tabAppLog->AppLog;
  for (QWidget *page : std::initializer_list<QWidget *>{tabOverview, tabDetails, tabHdia, tabAnalyze3,
                                                        tabScan, tabSettings, tabAppLog})
    pcMain->addTab(page, QString());

  pcSettings3 = new QTabWidget(tabSettings);
  pcSettings3->setObjectName(QStringLiteral("pcSettings3"));
  tabConvert = new ConvertPage(*this);
  tabCommon = new CommonPage(*this);
  for (QWidget *page : std::initializer_list<QWidget *>{tabConvert, tabData, tabCommon})
    pcSettings3->addTab(page, QString());
  auto *settingsLayout = new QVBoxLayout(tabSettings);
  settingsLayout->setContentsMargins(2, 2, 2, 2);
  settingsLayout->addWidget(pcSettings3);

  Panel1 = new QWidget;
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto *panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->addWidget(pcMain);

  StatusBar1 = new StatusBar(QStringLiteral("StatusBar1"), this);
  setStatusBar(StatusBar1);

  buildTopArea(this, Panel1);
  buildMenus(this);
}

void TForm1::FormCreate() {
  // 1. Shared state.
  folder_ = FolderState();
  folder_.TOPP.flights.resize(4);
  tabDetails->ResetCutMarks();

  // 2. The log starts with the program's block header; its colours are those of its surroundings.
  AppLog->clear();
  tabAppLog->AppLogTimeStamp(APPNAMELOWER + QStringLiteral("    ") + APPVERSION);
  {
    QPalette p = AppLog->palette();
    const QColor back = tabAppLog->palette().color(QPalette::Window);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, QColor(255 - back.red(), 255 - back.green(), 255 - back.blue()));
    AppLog->setPalette(p);
  }

  // 3. Caption.
  setWindowTitle(APPNAME + QStringLiteral("  ") + APPVERSION);
  // The window's own hint: as a tool tip it would show over every control without one.
  setWindowIconText(APPNAME);

  // 4. Captions and hints.
  setCaptions();
  PlaceSpeedButton(sbtnLogDir, cbxLogDir);
  PlaceSpeedButton(tabScan->sbtnScanDir, tabScan->cbxScanDir);

  // 5. The prompt for a folder.
  StatusBar1->setPanelText(5, DEFAULTSTATUS);
  cbxLogDir->lineEdit()->setPlaceholderText(DEFAULTSTATUS);
  cbxLogDir->setText(DEFAULTSTATUS);
  cbxLogDir->setToolTip(DEFAULTSTATUS);
  sbtnLogDir->setToolTip(DEFAULTSTATUS);

  // 6. Data sources.
  rgQuelle->setItems(ITEMSQUELLE);

  // 7. Link targets.
  links_->showTargets();
  StaticText1->clear();

  // 8. Selection ends of the track bars.
  tabConvert->tbrSaturation->selEnd = tabConvert->tbrSaturation->position();
  tabConvert->tbrDistWP->selEnd = tabConvert->tbrDistWP->position();

  // 9. Numbers are read and written without the process locale: nothing process-wide is changed.
  rgQuelle->setItemIndex(0);

  // 10. Tables.
  gridDetailsTag = 19;
  tabDetails->gridDetails->setModel(new HeaderModel(QStringList(5, QString()), tabDetails->gridDetails));
  tabDetails->gridDetails->setColumnWidth(0, 130);
  // The overview's header is the overview page's own.

  // 11. Pages shown first.
  pcMain->setCurrentWidget(tabOverview);
  pcSettings3->setCurrentWidget(tabConvert);

  // 12. Quick charts.
  for (views::TimeChart *chart : {tabAnalyze3->Chart3, tabAnalyze3->Chart4, tabAnalyze3->Chart5})
    chart->setToolTip(QString());

  // 13. The scan result header is the scan page's own.

  // 14. Stick calculator: 2048 is the middle position, 0 percent.
  tabCommon->speStk->setMaximum(4095);
  tabCommon->speStk->setValue(2048);
  tabCommon->speProz->setValue(yun_defs::StkToProz(2048));

  // 15. Bar colours of the height chart, one series per flight-mode class.
  tabHdia->HDiaColor();

  // 16. Colour scales of the stick deflection, focus cells, time position.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 64; ++i)
      FARBSKALA[row][i] = QColor::fromHsl(qRound((row == 0 ? 160 : 80) * 360.0 / 255.0) % 360, qRound(230.0),
                                          255 - qRound(i / 63.0 * 150));
  tabDetails->resetTimePosition();

  // 17. and 18. Values taken from other controls (computed again after the settings are restored).
  updateFromRestoredSettings();

  // 19. Message filter and cut controls.
  tabData->MAVmsgDefault();
  tabData->MAVmsg->setToolTip(HNTMAVMSG);
  tabDetails->FreigabeCut(false);
}

void TForm1::updateFromRestoredSettings() {
  tabConvert->showOutFormat();
  btnArchive->setToolTip(HNTBITBTN3 + QStringLiteral(" (+ ") + tabCommon->rgTimeType->itemText() +
                         QLatin1Char(')'));
  tabScan->rgVehicleType->setEnabled(tabScan->cbVehicleType->isChecked());
}

void TForm1::connectSettingsHandlers() {
  tabConvert->connectHandlers();
  tabData->connectHandlers();
  tabCommon->connectHandlers();
  // The scan's vehicle-type filter is chosen only while its check box is on.
  connect(tabScan->cbVehicleType, &QCheckBox::toggled, tabScan->rgVehicleType, &QWidget::setEnabled);
}

void TForm1::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    EnableMultiSelect();
  if (event->type() == QEvent::ActivationChange && !isActiveWindow())
    keysPressedHere_.clear(); // their releases go to the other window
}

void TForm1::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (!INITDONE) {
    FormShow();
    emit firstShown();
  }
}

void TForm1::FormShow() {
  if (INITDONE)
    return;
  // The flag is set first: whatever happens while the folder opens, the first show runs once.
  INITDONE = true;
  tabConvert->showSaturation();
  tabAppLog->setHighlighterAttached(tabAppLog->cbHighLight->isChecked());
  tabData->restoreMAVmsg();
  EnableMultiSelect();
  openFirstFolder();
}

void TForm1::closeEvent(QCloseEvent *event) {
  settings_->save();
  if (FORM2)
    FORM2->close();
  event->accept();
}

void TForm1::EnableMultiSelect() {
  const bool multi = pcMain->currentWidget() == tabSettings && pcSettings3->currentWidget() == tabData;
  lbFlights->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection
                                    : QAbstractItemView::SingleSelection);
}

void TForm1::DoForm2Show(int width) {
  if (!FORM2)
    return;
  FORM2->resize(width > 0 ? width : pcMain->width(), FORM2->height());
  // A hidden value window's frame is not known: the main window's, from the same desktop, stands in.
  const QSize border =
      FORM2->isVisible() ? FORM2->frameGeometry().size() - FORM2->size() : frameGeometry().size() - size();
  values::ValueWindowPlace place;
  place.frame = FORM2->size() + border;
  place.preferred = {frameGeometry().left() + pcMain->mapTo(this, QPoint(0, 0)).x(),
                     frameGeometry().top() - place.frame.height() - 20};
  place.screen = screen() ? screen()->availableGeometry() : QRect(place.preferred, place.frame);
  // The table's header and the selected row, which the window hands its values over to, stay visible.
  QTableView *grid = tabDetails->gridDetails;
  const QWidget *header = grid->horizontalHeader();
  place.bandTop = header->mapToGlobal(QPoint(0, 0)).y();
  place.bandBottom = header->mapToGlobal(QPoint(0, header->height())).y();
  // The selected row: the data point the user clicked (a header click moves the current cell to the
  // column's top) and the current cell's row, where they are in view.
  const int dataPoint = views::DetailsModel::toModelRow(speDataPoint->value());
  for (const QModelIndex &cell : {grid->currentIndex(), grid->model()->index(dataPoint, 0)}) {
    const QRect row = grid->visualRect(cell);
    if (row.isValid() && grid->viewport()->rect().intersects(row))
      place.bandBottom = std::max(place.bandBottom, grid->viewport()->mapToGlobal(row.bottomLeft()).y() + 1);
  }
  place.gap = 4;
  place.minHeight = std::min(place.frame.height(), 120 + border.height());
  const QRect frame = values::PlaceValueWindow(place);
  FORM2->resize(frame.width() - border.width(), frame.height() - border.height());
  // Placed before it is shown: the desktop then puts the window's frame, title bar included, at
  // that point. Moved after the first show, before the frame is known, the title bar would lie
  // above the screen's top edge, out of the user's reach.
  FORM2->move(frame.topLeft());
  FORM2->show();
}

void TForm1::status(int panel, const QString &text) {
  StatusBar1->setPanelText(panel, text);
}

void TForm1::log(const QString &line) {
  AppLog->appendLine(line);
}

void TForm1::logLines(const std::shared_ptr<const LogLines> &lines) {
  AppLog->appendLines(lines);
}

} // namespace skalorin::app
