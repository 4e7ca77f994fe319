/*
 * Builds the page for what the tables and charts show and for the tools that work on log files.
 * The constructor creates the controls, fills their lists and lays them out in three columns, with
 * the quick column choice and its tree in the middle. The details page works on these controls
 * directly: it writes the cut marks into the labels of gbCut, switches btnCut, sets the data
 * maximum of speNumPoints and clears TreeView1 when it loads a log.
 */
#include "app/pages/page_parts.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "mavlink/msg_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace skalorin::app {

namespace {
// The arrow points left because the layout puts the button directly to the right of the edit it
// belongs to. The parent owns the button.
QToolButton *makeArrowButton(const QString &name, QWidget *parent) {
  auto *button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(Qt::LeftArrow);
  return button;
}
} // namespace

DataPage::DataPage(TForm1 &frame, QWidget *parent)
    : QWidget(parent), GroupBox3(makeGroup("GroupBox3", this)), lblNumPoints(makeLabel("lblNumPoints", this)),
      speNumPoints(new SpinEdit("speNumPoints", 5, 1000, 20, this)),
      rgSpeedUnit(new RadioGroup("rgSpeedUnit", this)), GroupBox4(makeGroup("GroupBox4", this)),
      LabeledEdit1(new LabeledEdit("LabeledEdit1", ITEMSQUICKCOLUMNS[0], this)),
      LabeledEdit2(new LabeledEdit("LabeledEdit2", ITEMSQUICKCOLUMNS[1], this)),
      LabeledEdit3(new LabeledEdit("LabeledEdit3", ITEMSQUICKCOLUMNS[2], this)),
      SpeedButton1(makeArrowButton("SpeedButton1", this)),
      SpeedButton2(makeArrowButton("SpeedButton2", this)),
      SpeedButton3(makeArrowButton("SpeedButton3", this)),
      ColorButton2(new ColorButton("ColorButton2", QColor(0x80, 0x00, 0x00), this)),
      ColorButton3(new ColorButton("ColorButton3", QColor(0x80, 0x00, 0x80), this)),
      ColorButton4(new ColorButton("ColorButton4", QColor(0x00, 0x80, 0x80), this)),
      cbxProfiles(new QComboBox(this)), btnDefaultProfile(makeButton("btnDefaultProfile", this)),
      TreeView1(new QTreeWidget(this)), MAVmsg(new CheckGroup("MAVmsg", this)),
      cbMAVasCSV(makeCheck("cbMAVasCSV", this)), gbCut(makeGroup("gbCut", this)),
      lblBegin(makeLabel("lblBegin", this)), lblEnde(makeLabel("lblEnde", this)),
      lblDuration(makeLabel("lblDuration", this)), btnCut(makeButton("btnCut", this)),
      btnCombineLogs(makeButton("btnCombineLogs", this)), btnSplit(makeButton("btnSplit", this)),
      edDeleteLn(new QLineEdit(DEFDELETELN, this)), btnDeleteLn(makeButton("btnDeleteLn", this)),
      frame_(frame) {
  setObjectName(QStringLiteral("tabData"));
  rgSpeedUnit->setItems(ITEMSSPEEDUNIT);
  rgSpeedUnit->setItemIndex(0);
  // A plain Qt widget gets no object name from its constructor, so the ones made directly with new
  // are named here.
  cbxProfiles->setObjectName(QStringLiteral("cbxProfiles"));
  cbxProfiles->addItems(ITEMSPROFILES);
  cbxProfiles->setCurrentIndex(0);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  // Several columns can be picked at once with Ctrl or Shift, and the next line lets them be
  // dragged out of the tree.
  TreeView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TreeView1->setDragEnabled(true);
  MAVmsg->setTitle(CAPMAVMSG);
  // The entries come from the message filter's own list, so the page keeps no second copy that
  // could drift from it.
  MAVmsg->setItems(mavlink::MAVmsgItems(), 1);
  edDeleteLn->setObjectName(QStringLiteral("edDeleteLn"));
  // There is no marked span yet; DetailsPage::FreigabeCut enables the button once both marks form
  // a valid one.
  btnCut->setEnabled(false);

  auto *height = new QGridLayout(GroupBox3);
  height->addWidget(lblNumPoints, 0, 0, 1, 2);
  height->addWidget(speNumPoints, 1, 0);
  // The empty second column takes the spare width, so the spin edit stays narrow while the label
  // above it spans both columns.
  height->setColumnStretch(1, 1);

  auto *quick = new QGridLayout(GroupBox4);
  const LabeledEdit *edits[3] = {LabeledEdit1, LabeledEdit2, LabeledEdit3};
  QToolButton *arrows[3] = {SpeedButton1, SpeedButton2, SpeedButton3};
  ColorButton *colors[3] = {ColorButton2, ColorButton3, ColorButton4};
  // Each quick column takes two grid rows: its label over all three columns, then edit, arrow and
  // colour side by side. For i = 2 these are rows 4 and 5, so the profile controls start at row 6;
  // a fourth entry would need the fixed rows 6 and 7 below moved down.
  for (int i = 0; i < 3; ++i) {
    quick->addWidget(edits[i]->editLabel, 2 * i, 0, 1, 3);
    // The array holds pointers to const, but a layout takes over the parentage of a widget and
    // needs a non-const one, hence the cast.
    quick->addWidget(const_cast<LabeledEdit *>(edits[i]), 2 * i + 1, 0);
    quick->addWidget(arrows[i], 2 * i + 1, 1);
    quick->addWidget(colors[i], 2 * i + 1, 2);
  }
  quick->addWidget(cbxProfiles, 6, 0);
  quick->addWidget(btnDefaultProfile, 6, 1, 1, 2);
  // The column tree below the three edits, as wide as the group: its column names are long.
  quick->addWidget(TreeView1, 7, 0, 1, 3);
  quick->setColumnStretch(0, 1);
  // The tree's row takes all the spare height, so the rows above it stay compact.
  quick->setRowStretch(7, 1);

  auto *cut = new QGridLayout(gbCut);
  cut->addWidget(lblBegin, 0, 0);
  cut->addWidget(lblEnde, 1, 0);
  cut->addWidget(lblDuration, 2, 0);
  cut->addWidget(btnCut, 3, 0);

  auto *tools = new QGridLayout;
  tools->addWidget(btnCombineLogs, 0, 0, 1, 2);
  tools->addWidget(btnSplit, 1, 0, 1, 2);
  tools->addWidget(edDeleteLn, 2, 0);
  tools->addWidget(btnDeleteLn, 2, 1);

  auto *left = new QVBoxLayout;
  left->addWidget(GroupBox3);
  left->addWidget(rgSpeedUnit);
  left->addWidget(gbCut);
  left->addLayout(tools);
  left->addStretch();

  auto *right = new QVBoxLayout;
  right->addWidget(MAVmsg);
  right->addWidget(cbMAVasCSV);
  right->addStretch();

  auto *layout = new QHBoxLayout(makeScrollingContent(this));
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(12);
  layout->addLayout(left);
  // Only the middle column stretches in width, which gives the long names in the tree the most
  // room.
  layout->addWidget(GroupBox4, 1);
  layout->addLayout(right);
}

} // namespace skalorin::app
