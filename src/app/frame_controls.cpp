/*
 * Builds the main window's permanent surroundings, a top row and a fixed-width left column, and
 * gives the pages widget the space that is left. buildTopArea has to run first: it assigns the
 * control pointers, and setTopAreaCaptions then writes through them. The widgets are made without
 * a parent and get one when their layout is attached to the central widget, so the window ends up
 * owning them. Building sets no captions, so the labels and buttons stay blank until the second
 * step has run.
 */
#include "app/frame_controls.h"

#include "app/pages/caption_setters.h"
#include "app/strings.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/link_label.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "model/yun_defs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace skalorin::app {

// Meant to run once per window: a second call would replace the central widget, and Qt then
// deletes the old one together with its controls.
void FrameControls::buildTopArea(QMainWindow *window, QWidget *pages) {
  auto *central = new QWidget;
  central->setObjectName(QStringLiteral("centralWidget"));
  window->setCentralWidget(central);

  Label2 = new QLabel;
  Label2->setObjectName(QStringLiteral("Label2"));
  cbxLogDir = new HistoryCombo(QStringLiteral("cbxLogDir"));
  cbxLogDir->setMinimumContentsLength(40);
  sbtnLogDir = new QToolButton;
  sbtnLogDir->setObjectName(QStringLiteral("sbtnLogDir"));
  sbtnLogDir->setIcon(window->style()->standardIcon(QStyle::SP_DirOpenIcon));
  // The local pointer keeps the ElidedLabel type, because StaticText1 is declared as a plain
  // QLabel and setPreferredWidth below is called through the derived class.
  auto *vehicleName = new ElidedLabel;
  StaticText1 = vehicleName;
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  QFont bold = StaticText1->font();
  bold.setBold(true);
  StaticText1->setFont(bold);
  // As wide as the longest vehicle name, whichever is shown: the boxes beside it stay put.
  {
    // 140 is a floor. If the longest name with its suffix measures 171 pixels in bold, the label
    // becomes 171 + 8 = 179 wide; if every name stays under 140, it becomes 148.
    int widest = 140;
    for (int code : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 20, 30, 90, 91})
      widest = qMax(widest, QFontMetrics(bold).horizontalAdvance(yun_defs::VTypeToStr(code) + "+RealSense"));
    vehicleName->setPreferredWidth(widest + 8);
    vehicleName->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  }
  Label3 = new QLabel;
  Label3->setObjectName(QStringLiteral("Label3"));
  cbxText = new HistoryCombo(QStringLiteral("cbxText"));
  cbxText->setMinimumContentsLength(16);
  cbxText->setShowsStart(true); // a long copter name shows its beginning

  rgQuelle = new RadioGroup(QStringLiteral("rgQuelle"));
  // Starts disabled, like btnConv and btnArchive further down; nothing in this class enables them
  // again.
  rgQuelle->setEnabled(false);
  lbFlights = new QListWidget;
  lbFlights->setObjectName(QStringLiteral("lbFlights"));
  // Rows are kept sorted as keys are added, so a key's row can differ from the order of insertion
  // and can shift when another key arrives.
  lbFlights->setSortingEnabled(true);
  lbFlights->setContextMenuPolicy(Qt::CustomContextMenu);
  lbFlights->setMinimumWidth(150);
  // Keys of one folder are alike: the list lays out its rows at one size instead of measuring
  // every key of a folder of thousands of flights when it opens.
  lbFlights->setUniformItemSizes(true);
  GroupBox11 = new QGroupBox;
  GroupBox11->setObjectName(QStringLiteral("GroupBox11"));
  cbxSearch = new HistoryCombo(QStringLiteral("cbxSearch"), nullptr, true);
  (new QVBoxLayout(GroupBox11))->addWidget(cbxSearch);

  const auto button = [](const char *name) {
    auto *b = new QPushButton;
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  btnConv = button("btnConv");
  btnConv->setEnabled(false);
  btnArchive = button("btnArchive");
  btnArchive->setEnabled(false);
  btnScreenshot = button("btnScreenshot");
  btnClose = button("btnClose");
  btnConv->setIcon(window->style()->standardIcon(QStyle::SP_DialogSaveButton));
  btnArchive->setIcon(window->style()->standardIcon(QStyle::SP_DirIcon));
  btnScreenshot->setIcon(window->style()->standardIcon(QStyle::SP_DesktopIcon));
  btnClose->setIcon(window->style()->standardIcon(QStyle::SP_DialogCloseButton));
  Label6 = new QLabel;
  Label6->setObjectName(QStringLiteral("Label6"));
  speDataPoint = new SpinEdit(QStringLiteral("speDataPoint"), 1, 10000000, 1);
  Label6->setBuddy(speDataPoint);
  lblManual = new LinkLabel(QStringLiteral("lblManual"), QString());
  lblUpdate = new LinkLabel(QStringLiteral("lblUpdate"), QString());

  auto *top = new QHBoxLayout;
  top->addWidget(Label2);
  // This box has stretch 3 and cbxText has 1, so they share the row's free width about 3 to 1 as
  // far as their minimum widths allow. The other widgets have no stretch.
  top->addWidget(cbxLogDir, 3);
  top->addWidget(sbtnLogDir);
  top->addSpacing(12);
  top->addWidget(StaticText1);
  top->addSpacing(12);
  top->addWidget(Label3);
  top->addWidget(cbxText, 1);

  auto *dataPoint = new QHBoxLayout;
  dataPoint->addWidget(Label6);
  dataPoint->addWidget(speDataPoint, 1);
  auto *links = new QHBoxLayout;
  links->addWidget(lblManual);
  links->addStretch();
  links->addWidget(lblUpdate);

  auto *leftPanel = new QWidget;
  leftPanel->setObjectName(QStringLiteral("leftPanel"));
  leftPanel->setFixedWidth(190);
  auto *left = new QVBoxLayout(leftPanel);
  left->setContentsMargins(0, 0, 0, 0);
  left->addWidget(rgQuelle);
  // Only the list has a stretch factor: when the window grows taller, the flight list takes the
  // extra height and the buttons keep theirs.
  left->addWidget(lbFlights, 1);
  left->addWidget(GroupBox11);
  left->addWidget(btnConv);
  left->addWidget(btnArchive);
  left->addWidget(btnScreenshot);
  left->addLayout(dataPoint);
  left->addWidget(btnClose);
  left->addLayout(links);

  auto *body = new QHBoxLayout;
  body->addWidget(leftPanel);
  body->addWidget(pages, 1);

  auto *layout = new QVBoxLayout(central);
  layout->setContentsMargins(6, 6, 6, 2);
  layout->addLayout(top);
  layout->addLayout(body, 1);
}

// Works from the box's size hint, not its current height, so the layout need not have run yet. A
// hint of 26 pixels gives a 26 by 26 button; if the hint changes, for example with a larger font,
// the button has to be placed again.
void FrameControls::PlaceSpeedButton(QWidget *button, QWidget *combo) {
  // Square, as high as the box, 4 pixels to its right. The layouts keep it beside the box; only its
  // size is fixed here.
  const int side = combo->sizeHint().height();
  button->setFixedSize(side, side);
}

void FrameControls::setTopAreaCaptions() {
  using captions::caption;
  using captions::hint;
  using captions::title;
  caption(btnClose, CAPBITBTN1, HNTBITBTN1);
  caption(btnConv, CAPBITBTN2);
  caption(btnArchive, CAPBITBTN3);
  caption(btnScreenshot, RSSCREENSHOT, HNTBITBTN13);
  lbFlights->setToolTip(HNTLISTBOX1);
  hint({cbxSearch, GroupBox11}, HNTCOMBOBOX9);
  cbxText->setToolTip(HNTEDIT1);
  hint({speDataPoint, Label6}, HNTSPINEDIT3);
  Label6->setText(CAPLABEL6);
  Label2->setText(CAPLABEL2);
  Label3->setText(CAPLABEL3);
  lblManual->setText(CAPLABEL7);
  lblUpdate->setText(CAPLABEL8);
  title(rgQuelle, CAPRADIOGROUP1, HNTRADIOGROUP1);
  title(GroupBox11, RSFIND);
}

} // namespace skalorin::app
