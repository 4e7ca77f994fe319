// What the controls of the conversion page do when the user changes them: the convert command
// runs again, and the texts that name the format, the saturation and the way-point spacing follow.
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/track_bar.h"
#include "model/user_settings.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace skalorin::app {

void ConvertPage::EnSave() {
  if (frame_.lbFlights->count() > 0) {
    frame_.btnConv->setEnabled(true);
    frame_.mnConvert->setEnabled(true);
  }
}

void ConvertPage::showOutFormat() {
  const QString format = rgOutFormat->itemText();
  frame_.status(2, format);
  frame_.btnConv->setToolTip(HNTBITBTN2 + QStringLiteral(" (+ ") + format + QLatin1Char(')'));
}

void ConvertPage::tbrSaturationChange(int position) {
  EnSave();
  tbrSaturation->selEnd = position;
  showSaturation();
}

void ConvertPage::showSaturation() {
  lblSaturation->setText(CAPLABEL4 + QStringLiteral("  ") + QString::number(tbrSaturation->position()));
}

void ConvertPage::tbrDistWPChange(int position) {
  tbrDistWP->selEnd = position;
  // In feet with the unit that shows heights in feet.
  const QString text = frame_.settings().speedUnit == 2
                           ? QString::number(qRound(position / 0.3048)) + QStringLiteral("ft")
                           : QString::number(position) + QStringLiteral("m");
  tbrDistWP->setToolTip(text);
  lblDistWP->setText(CAPLABEL12 + QStringLiteral("  ") + text);
  frame_.btnConv->setEnabled(true);
}

} // namespace skalorin::app
