/*
 * Creates the scan page's controls, gives them their starting choices and lays them out, then ties
 * the two buttons to their slots. Construction runs in three steps: the initialiser list makes the
 * widgets, buildControls fills and arranges them, and setUpResultTable gives the table its model
 * and event filters. btnScanErrClick later reads its choices straight from these controls.
 */
#include "app/pages/scan_page.h"

#include "app/pages/page_parts.h"
#include "app/strings.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace skalorin::app {

// Members are initialised in the order the header declares them, so frame_ and desktop_ are bound
// after all the widgets. A widget's initialiser must not use either reference.
ScanPage::ScanPage(TForm1 &frame, Desktop &desktop, QWidget *parent)
    : QWidget(parent), cbxScanDir(new HistoryCombo("cbxScanDir", this)),
      sbtnScanDir(makeFolderButton("sbtnScanDir", this)), ProgressBarScan(new QProgressBar(this)),
      gridScanResult(new QTableView(this)), GroupBox10(makeGroup("GroupBox10", this)),
      btnFlugBuch(makeButton("btnFlugBuch", this)), rgCSVtext(new RadioGroup("rgCSVtext", this)),
      cbSimu(makeCheck("cbSimu", this)), GroupBox6(makeGroup("GroupBox6", this)),
      rgErrType(new RadioGroup("rgErrType", this)), btnScanErr(makeButton("btnScanErr", this)),
      cbVehicleType(makeCheck("cbVehicleType", this)), rgVehicleType(new RadioGroup("rgVehicleType", this)),
      frame_(frame), desktop_(desktop) {
  buildControls();
  // Has to follow buildControls: it switches the stretching of the last section off again, so that
  // gridScanResultResize decides the width of the path column. It also creates scanResultModel,
  // which btnScanErrClick uses without a null check.
  setUpResultTable();
  connect(btnFlugBuch, &QPushButton::clicked, this, &ScanPage::btnFlugBuchClick);
  connect(btnScanErr, &QPushButton::clicked, this, &ScanPage::btnScanErrClick);
}

void ScanPage::buildControls() {
  setObjectName(QStringLiteral("tabScan"));
  ProgressBarScan->setObjectName(QStringLiteral("ProgressBarScan"));
  ProgressBarScan->setValue(0);
  gridScanResult->setObjectName(QStringLiteral("gridScanResult"));
  gridScanResult->verticalHeader()->hide();
  gridScanResult->horizontalHeader()->setStretchLastSection(true);
  gridScanResult->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Room for a found file's path: in a small window the page scrolls sideways instead.
  gridScanResult->setMinimumWidth(gridScanResult->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
  rgCSVtext->setItems(ITEMSCSVTEXT);
  rgCSVtext->setItemIndex(0);
  rgErrType->setItems(ITEMSERRTYPE);
  // A preselected kind lets the first click on btnScanErr pass the check for a negative index.
  rgErrType->setItemIndex(0);
  cbVehicleType->setText(CAPVEHICLETYPE);
  rgVehicleType->setItems(ITEMSVEHICLETYPE);
  rgVehicleType->setItemIndex(1);

  // The widgets were made as children of the page; adding them to a group box's layout makes them
  // children of that box.
  auto *book = new QVBoxLayout(GroupBox10);
  book->addWidget(rgCSVtext);
  book->addWidget(cbSimu);
  book->addWidget(btnFlugBuch);

  auto *scan = new QGridLayout(GroupBox6);
  // The kinds span three rows, so the check box, the vehicle types and the button stack beside
  // them.
  scan->addWidget(rgErrType, 0, 0, 3, 1);
  scan->addWidget(cbVehicleType, 0, 1);
  scan->addWidget(rgVehicleType, 1, 1);
  scan->addWidget(btnScanErr, 2, 1, Qt::AlignBottom);

  auto *dirRow = new QHBoxLayout;
  dirRow->addWidget(cbxScanDir, 1);
  dirRow->addWidget(sbtnScanDir);

  auto *left = new QVBoxLayout;
  left->addLayout(dirRow);
  left->addWidget(GroupBox10);
  left->addWidget(GroupBox6);
  left->addStretch();

  // The progress of a scan under the list it fills.
  auto *right = new QVBoxLayout;
  right->addWidget(gridScanResult, 1);
  right->addWidget(ProgressBarScan);

  auto *layout = new QHBoxLayout(makeScrollingContent(this));
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(left);
  // Only this side has a stretch factor, so extra width goes to the table.
  layout->addLayout(right, 1);
}

} // namespace skalorin::app
