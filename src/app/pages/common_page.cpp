/*
 * Builds the page of general settings: the constructor makes the controls, gives them their start
 * entries and arranges them in two columns with the firmware table beside them. Other classes read
 * the controls straight from the page; the convert command, for instance, passes the value of
 * speItems along when it adds a track name to its history. No signal is connected here, and the
 * table gets its model elsewhere.
 */
#include "app/pages/page_parts.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/widgets/link_label.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace skalorin::app {

// Every control starts as a child of the page. Adding it to a layout later hands it to the widget
// that layout sits on, so Qt's parent ownership deletes it and no destructor code is needed here.
CommonPage::CommonPage(TForm1 &frame, QWidget *parent)
    : QWidget(parent), rgTimeType(new RadioGroup("rgTimeType", this)),
      cbThunder(makeCheck("cbThunder", this)), rgBlockSize(new RadioGroup("rgBlockSize", this)),
      speItems(new SpinEdit("speItems", 3, 50, 12, this)), Label10(makeLabel("Label10", this)),
      cbCleanHplus(makeCheck("cbCleanHplus", this)), gbBatt(makeGroup("gbBatt", this)),
      rgVoltRule(new RadioGroup("rgVoltRule", this)), cbCap(makeCheck("cbCap", this)),
      speBaseLoad(new SpinEdit("speBaseLoad", 0, 2000, 200, this)),
      lblBaseLoad(makeLabel("lblBaseLoad", this)), gbStkProz(makeGroup("gbStkProz", this)),
      speStk(new SpinEdit("speStk", 0, 4095, 2048, this)), Label11(makeLabel("Label11", this)),
      speProz(new SpinEdit("speProz", -150, 150, 0, this)), Label17(makeLabel("Label17", this)),
      gbDiverse(makeGroup("gbDiverse", this)), btnSpecial(makeButton("btnSpecial", this)),
      lblGitHub(new LinkLabel("lblGitHub", QString(), this)),
      lblMAVcommon(new LinkLabel("lblMAVcommon", CAPMAVCOMMON, this)), Image4(makeLabel("Image4", this)),
      gridFirmware(new QTableView(this)), frame_(frame) {
  setObjectName(QStringLiteral("tabCommon"));
  rgTimeType->setItems(ITEMSTIMETYPE);
  // Entry 1 is preselected here, while the other two radio groups of the page start on entry 0.
  rgTimeType->setItemIndex(1);
  rgBlockSize->setItems(ITEMSBLOCKSIZE);
  rgBlockSize->setColumns(3);
  rgBlockSize->setItemIndex(0);
  cbCleanHplus->setChecked(true);
  rgVoltRule->setItems(ITEMSVOLTRULE);
  rgVoltRule->setItemIndex(0);
  btnSpecial->setText(CAPSPECIAL);
  btnSpecial->setToolTip(HNTSPECIAL);
  // Hidden explicitly, so showing the page does not bring the button up; until it is made visible
  // it takes no room in its grid cell.
  btnSpecial->setVisible(false);
  gbDiverse->setFocusPolicy(Qt::StrongFocus);
  Image4->setCursor(Qt::PointingHandCursor);
  Image4->setPixmap(QPixmap(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png")));
  gridFirmware->setObjectName(QStringLiteral("gridFirmware"));
  gridFirmware->verticalHeader()->hide();
  // Five short lines; the version column takes the room there is (set with the model), so the table
  // needs no scroll bars.
  gridFirmware->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gridFirmware->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The font is copied, changed and set back, so only the weight differs and the header keeps its
  // family and size.
  QFont headerFont = gridFirmware->horizontalHeader()->font();
  headerFont.setBold(true);
  gridFirmware->horizontalHeader()->setFont(headerFont);

  auto *batt = new QGridLayout(gbBatt);
  batt->addWidget(rgVoltRule, 0, 0, 1, 2);
  batt->addWidget(cbCap, 1, 0, 1, 2);
  batt->addWidget(lblBaseLoad, 2, 0);
  batt->addWidget(speBaseLoad, 2, 1);

  auto *stk = new QGridLayout(gbStkProz);
  stk->addWidget(Label11, 0, 0);
  stk->addWidget(speStk, 0, 1);
  stk->addWidget(Label17, 1, 0);
  stk->addWidget(speProz, 1, 1);

  // The numbers after a widget are row, column, row span and column span: the check boxes and
  // links reach over both columns, while Label10 and speItems share row 2.
  auto *diverse = new QGridLayout(gbDiverse);
  diverse->addWidget(cbThunder, 0, 0, 1, 2);
  diverse->addWidget(cbCleanHplus, 1, 0, 1, 2);
  diverse->addWidget(Label10, 2, 0);
  diverse->addWidget(speItems, 2, 1);
  diverse->addWidget(lblGitHub, 3, 0, 1, 2);
  diverse->addWidget(lblMAVcommon, 4, 0, 1, 2);
  diverse->addWidget(Image4, 5, 0);
  diverse->addWidget(btnSpecial, 5, 1);

  auto *left = new QVBoxLayout;
  left->addWidget(rgTimeType);
  left->addWidget(rgBlockSize);
  left->addWidget(gbStkProz);
  left->addStretch();

  auto *middle = new QVBoxLayout;
  middle->addWidget(gbBatt);
  middle->addWidget(gbDiverse);
  middle->addStretch();

  // The layout sits on the widget makeScrollingContent returns, not on the page itself; adding the
  // two column layouts moves their widgets there too.
  auto *layout = new QHBoxLayout(makeScrollingContent(this));
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(12);
  layout->addLayout(left);
  layout->addLayout(middle);
  // Only the table has a stretch factor, so it gets the width the two columns leave over.
  layout->addWidget(gridFirmware, 1);
}

} // namespace skalorin::app
