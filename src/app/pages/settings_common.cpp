// What the page of further settings changes elsewhere: Thunderbird's altitude mode. (The stick
// calculator and the hidden extra command are wired in settings_pages.cpp.)
#include "app/pages/settings_pages.h"
#include "app/tform1.h"
#include "app/widgets/radio_group.h"

namespace skalorin::app {

void CommonPage::cbThunderClick(bool on) {
  RadioGroup *altitude = frame_.tabConvert->rgAltitudeType;
  if (on) {
    cbThunderTag = altitude->itemIndex();
    altitude->setItemIndex(0);
  } else {
    altitude->setItemIndex(cbThunderTag);
  }
}

} // namespace skalorin::app
