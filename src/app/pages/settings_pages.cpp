// Which control of the settings pages runs which handler.
#include "app/pages/settings_pages.h"
#include "app/tform1.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"
#include "model/yun_defs.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace skalorin::app {

namespace {

// Ctrl+S on the group box of further settings reveals the hidden extra command.
class RevealSpecial : public QObject {
public:
  // The box is the QObject parent and so deletes the filter with itself; button_ is pointed to,
  // not owned.
  RevealSpecial(QWidget *box, QWidget *button) : QObject(box), button_(button) {}
  bool eventFilter(QObject *, QEvent *event) override {
    // Acts on the release of S while Ctrl is still down; if Ctrl goes up first, nothing happens.
    // On macOS Qt reports the Command key as ControlModifier.
    if (event->type() == QEvent::KeyRelease) {
      auto *key = static_cast<QKeyEvent *>(event);
      if (key->key() == Qt::Key_S && (key->modifiers() & Qt::ControlModifier))
        button_->setVisible(true);
    }
    // False passes the event on, so the box still gets each key it would have got without the
    // filter.
    return false;
  }

private:
  QWidget *button_;
};

} // namespace

void ConvertPage::connectHandlers() {
  for (QCheckBox *box : {cbPilot, cbDashw})
    connect(box, &QCheckBox::toggled, this, &ConvertPage::EnSave);
  connect(ColorButton1, &ColorButton::colorChosen, this, &ConvertPage::EnSave);
  connect(rgAltitudeType, &RadioGroup::clicked, this, &ConvertPage::EnSave);
  connect(speLinePath, &QSpinBox::valueChanged, this, &ConvertPage::EnSave);
  // Turning extrude on moves the altitude mode to index 1, relativeToGround; turning it off leaves
  // the mode as it is.
  connect(cbExtrude, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      rgAltitudeType->setItemIndex(1);
    EnSave();
  });
  connect(cbMarker, &QCheckBox::toggled, this, [this] { frame_.btnConv->setEnabled(true); });
  connect(tbrSaturation, &QSlider::valueChanged, this, &ConvertPage::tbrSaturationChange);
  connect(tbrDistWP, &QSlider::valueChanged, this, &ConvertPage::tbrDistWPChange);
  connect(rgOutFormat, &RadioGroup::clicked, this, [this] {
    EnSave();
    showOutFormat();
  });
}

void DataPage::connectHandlers() {
  // The overview shows speeds and heights in the unit: the folder opens again.
  connect(rgSpeedUnit, &RadioGroup::clicked, this, [this] { frame_.SelDirAct(QString()); });
  connect(MAVmsg, &CheckGroup::itemClicked, this, &DataPage::MAVmsgItemClick);
  connect(MAVmsg, &CheckGroup::doubleClicked, this, &DataPage::MAVmsgDblClick);
  // Both tab levels are set, since either one left on another tab would keep this page hidden.
  connect(frame_.mnSaveAsQuick, &QAction::triggered, this, [this] {
    frame_.pcMain->setCurrentWidget(frame_.tabSettings);
    frame_.pcSettings3->setCurrentWidget(this);
  });
}

void CommonPage::connectHandlers() {
  connect(cbThunder, &QCheckBox::toggled, this, &CommonPage::cbThunderClick);
  gbDiverse->installEventFilter(new RevealSpecial(gbDiverse, btnSpecial));
  // Stick calculator: percent to stick value as it changes, stick value to percent when editing ends.
  connect(speProz, &QSpinBox::valueChanged, this,
          [this](int percent) { speStk->setValue(yun_defs::ProzToStk(percent)); });
  // Recalculates when the entry ends even if the percent is unchanged and valueChanged is not
  // sent, so that speStk matches speProz again.
  connect(speProz, &QSpinBox::editingFinished, this,
          [this] { speStk->setValue(yun_defs::ProzToStk(speProz->value())); });
  connect(speStk, &QSpinBox::editingFinished, this, [this] {
    // Without the blocker the new percent would start the valueChanged handler above, and its
    // result, having gone through a whole percent, could overwrite the stick value just entered.
    const QSignalBlocker blocker(speProz);
    speProz->setValue(yun_defs::StkToProz(speStk->value()));
  });
}

} // namespace skalorin::app
