/*
 * Connects the settings controls to their effects: enabling the conversion commands, refreshing
 * labels and the status bar, and keeping dependent controls in step. connectSettingsHandlers does
 * the wiring and needs the pages, actions and tabs to exist already. Several handlers end in
 * EnSave, which offers the conversion again once flights are listed. cbThunderTag carries the
 * altitude type from one toggle of its check box to the next.
 */
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "app/widgets/track_bar.h"
#include "model/yun_defs.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

// What the settings controls do when the user changes them.
namespace skalorin::app {

// Only enables, never disables: with an empty flight list both commands keep the state they had.
void TForm1::EnSave() {
  if (lbFlights->count() > 0) {
    btnConv->setEnabled(true);
    mnConvert->setEnabled(true);
  }
}

namespace {

// Ctrl+S on the group box of further settings reveals the hidden extra command.
class RevealSpecial : public QObject {
public:
  // The box is the parent and so deletes the filter; the button is only borrowed and must live as
  // long as the filter can receive events.
  RevealSpecial(QWidget *box, QWidget *button) : QObject(box), button_(button) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::KeyRelease) {
      auto *key = static_cast<QKeyEvent *>(event);
      // The modifier test looks for Ctrl among the keys held, so Ctrl+Shift+S works as well.
      if (key->key() == Qt::Key_S && (key->modifiers() & Qt::ControlModifier))
        button_->setVisible(true);
    }
    // False lets the event go on to the box as usual.
    return false;
  }

private:
  QWidget *button_;
};

} // namespace

// Meant to run once: a second call would connect the handlers again and run them twice per signal.
void TForm1::connectSettingsHandlers() {
  ConvertPage *c = tabConvert;
  CommonPage *m = tabCommon;
  ScanPage *n = tabScan;

  for (QCheckBox *box : {c->cbPilot, c->cbDashw})
    connect(box, &QCheckBox::toggled, this, &TForm1::EnSave);
  connect(c->ColorButton1, &ColorButton::colorChosen, this, &TForm1::EnSave);
  connect(c->rgAltitudeType, &RadioGroup::clicked, this, &TForm1::EnSave);
  connect(c->speLinePath, &QSpinBox::valueChanged, this, &TForm1::EnSave);
  // Switching on forces altitude type 1; switching off leaves the type where it is.
  connect(c->cbExtrude, &QCheckBox::toggled, this, [this, c](bool on) {
    if (on)
      c->rgAltitudeType->setItemIndex(1);
    EnSave();
  });
  connect(c->cbMarker, &QCheckBox::toggled, this, [this] { btnConv->setEnabled(true); });
  connect(c->tbrSaturation, &QSlider::valueChanged, this, [this, c](int position) {
    EnSave();
    c->tbrSaturation->selEnd = position;
    c->lblSaturation->setText(CAPLABEL4 + QStringLiteral("  ") + QString::number(position));
  });
  connect(c->tbrDistWP, &QSlider::valueChanged, this, [this, c](int position) {
    c->tbrDistWP->selEnd = position;
    // The slider itself counts metres and only the text is converted: with speed unit 2, position
    // 100 gives 100 / 0.3048 = 328.08, shown as 328ft.
    const QString text = tabData->rgSpeedUnit->itemIndex() == 2
                             ? QString::number(qRound(position / 0.3048)) + QStringLiteral("ft")
                             : QString::number(position) + QStringLiteral("m");
    c->tbrDistWP->setToolTip(text);
    c->lblDistWP->setText(CAPLABEL12 + QStringLiteral("  ") + text);
    btnConv->setEnabled(true);
  });
  connect(c->rgOutFormat, &RadioGroup::clicked, this, [this, c] {
    EnSave();
    StatusBar1->setPanelText(2, c->rgOutFormat->itemText());
    setConvertHint(c->rgOutFormat->itemText());
  });
  // Switching on remembers the altitude type and sets 0; switching off puts the remembered one
  // back. With type 2 selected, on stores 2 and shows 0, and off returns to 2.
  connect(m->cbThunder, &QCheckBox::toggled, this, [this, c](bool on) {
    if (on) {
      cbThunderTag = c->rgAltitudeType->itemIndex();
      c->rgAltitudeType->setItemIndex(0);
    } else {
      c->rgAltitudeType->setItemIndex(cbThunderTag);
    }
  });
  connect(tabData->rgSpeedUnit, &RadioGroup::clicked, this, [this] { SelDirAct(QString()); });
  // The group follows the box only when it toggles, so both must start out in matching states.
  connect(n->cbVehicleType, &QCheckBox::toggled, n->rgVehicleType, &QWidget::setEnabled);
  m->gbDiverse->installEventFilter(new RevealSpecial(m->gbDiverse, m->btnSpecial));
  connect(mnSaveAsQuick, &QAction::triggered, this, [this] {
    pcMain->setCurrentWidget(tabSettings);
    pcSettings3->setCurrentWidget(tabData);
  });
  // Stick calculator: percent to stick value as it changes, stick value to percent when editing ends.
  connect(m->speProz, &QSpinBox::valueChanged, this,
          [m](int percent) { m->speStk->setValue(yun_defs::ProzToStk(percent)); });
  // Confirming an unchanged percentage emits no valueChanged, so the conversion is repeated here
  // to bring an edited stick value back in line.
  connect(m->speProz, &QSpinBox::editingFinished, this,
          [m] { m->speStk->setValue(yun_defs::ProzToStk(m->speProz->value())); });
  connect(m->speStk, &QSpinBox::editingFinished, this, [m] {
    // Without the blocker the new percentage would trigger the conversion above and could
    // overwrite the stick value just typed.
    const QSignalBlocker blocker(m->speProz);
    m->speProz->setValue(yun_defs::StkToProz(m->speStk->value()));
  });
  connect(tabData->MAVmsg, &CheckGroup::itemClicked, this, &TForm1::MAVmsgItemClick);
  connect(tabData->MAVmsg, &CheckGroup::doubleClicked, this, &TForm1::MAVmsgDblClick);
}

} // namespace skalorin::app
