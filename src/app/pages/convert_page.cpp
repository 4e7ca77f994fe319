/*
 * Builds the page with the conversion settings: the constructor creates the controls, sets their
 * start values and places the output format and a few options on the left, with the look of the
 * track in a group box beside them. It connects no signals; the controls themselves hold the
 * settings.
 */
#include "app/pages/page_parts.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/widgets/color_button.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace skalorin::app {

ConvertPage::ConvertPage(TForm1 &frame, QWidget *parent)
    : QWidget(parent), rgOutFormat(new RadioGroup("rgOutFormat", this)), cbDashw(makeCheck("cbDashw", this)),
      GroupBox2(makeGroup("GroupBox2", this)),
      ColorButton1(new ColorButton("ColorButton1", Qt::yellow, this)),
      tbrSaturation(new TrackBar("tbrSaturation", 0, 255, 255, this)),
      lblSaturation(makeLabel("lblSaturation", this)),
      speLinePath(new SpinEdit("speLinePath", 1, 20, 2, this)), Label1(makeLabel("Label1", this)),
      rgAltitudeType(new RadioGroup("rgAltitudeType", this)), cbPilot(makeCheck("cbPilot", this)),
      cbExtrude(makeCheck("cbExtrude", this)), cbMarker(makeCheck("cbMarker", this)),
      tbrDistWP(new TrackBar("tbrDistWP", 5, 200, 30, this)), lblDistWP(makeLabel("lblDistWP", this)),
      cbSensorKML(makeCheck("cbSensorKML", this)), frame_(frame) {
  setObjectName(QStringLiteral("tabConvert"));
  rgOutFormat->setItems(ITEMSOUTFORMAT);
  rgOutFormat->setItemIndex(0);
  rgAltitudeType->setItems(ITEMSALTITUDE);
  rgAltitudeType->setItemIndex(1);
  cbPilot->setChecked(true);
  cbExtrude->setText(CAPCHECKBOX11);
  cbMarker->setText(CAPMARKER);
  // With a buddy set, a shortcut letter marked in the label's text moves the focus to speLinePath.
  Label1->setBuddy(speLinePath);

  // Giving GroupBox2 to the layout makes the box the parent of the widgets added below, so they
  // move, hide and are disabled together with it.
  auto *track = new QGridLayout(GroupBox2);
  track->addWidget(ColorButton1, 0, 0);
  track->addWidget(lblSaturation, 1, 0);
  track->addWidget(tbrSaturation, 2, 0, 1, 2);
  track->addWidget(Label1, 3, 0);
  track->addWidget(speLinePath, 3, 1);
  track->addWidget(rgAltitudeType, 4, 0, 1, 2);
  track->addWidget(cbPilot, 5, 0, 1, 2);
  track->addWidget(cbExtrude, 6, 0, 1, 2);
  track->addWidget(cbMarker, 7, 0, 1, 2);

  auto *left = new QVBoxLayout;
  left->addWidget(rgOutFormat);
  left->addWidget(cbDashw);
  left->addWidget(cbSensorKML);
  left->addSpacing(12);
  left->addWidget(lblDistWP);
  left->addWidget(tbrDistWP);
  left->addStretch();

  auto *layout = new QHBoxLayout(makeScrollingContent(this));
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(12);
  layout->addLayout(left);
  // Aligned to the top, the box keeps its own height; without the flag it would be stretched to
  // the full height of the row.
  layout->addWidget(GroupBox2, 0, Qt::AlignTop);
  // The empty stretch takes the spare width, so both columns stay together at the left edge.
  layout->addStretch(1);
}

} // namespace skalorin::app
