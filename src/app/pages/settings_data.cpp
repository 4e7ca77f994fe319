// The message filter of the MAVLink decoder on the data-analysis page, kept as one mask in
// MAVmsgTag (stored as "MAVmsg.Tag"); the check marks follow the mask when the window first shows.
#include "app/pages/settings_binding.h"
#include "app/pages/settings_pages.h"
#include "app/widgets/check_group.h"
#include "mavlink/msg_filter.h"

#include <climits>

namespace skalorin::app {

namespace {
std::vector<bool> checkMarks(const CheckGroup *group) {
  std::vector<bool> marks(static_cast<std::size_t>(group->count()));
  for (int i = 0; i < group->count(); ++i)
    marks[static_cast<std::size_t>(i)] = group->checked(i);
  return marks;
}
} // namespace

void DataPage::bindMessageMask(SettingsBinding &binding) {
  binding.integer("MAVmsg.Tag", &MAVmsgTag, 0, UINT_MAX);
}

void DataPage::MAVmsgDefault() {
  for (int i = 0; i < MAVmsg->count(); ++i)
    MAVmsg->setChecked(i, true);
  MAVmsgTag = mavlink::MAVmsgDefaultMask;
}

void DataPage::MAVmsgItemClick(int) {
  MAVmsgTag = mavlink::MAVmsgMaskFromItems(checkMarks(MAVmsg));
}

void DataPage::MAVmsgDblClick(bool ctrlHeld) {
  if (!ctrlHeld) {
    MAVmsgDefault();
    return;
  }
  for (int i = 0; i < MAVmsg->count(); ++i)
    MAVmsg->setChecked(i, !MAVmsg->checked(i));
  MAVmsgItemClick(0);
}

void DataPage::restoreMAVmsg() {
  const std::vector<bool> marks = mavlink::MAVmsgItemsFromMask(MAVmsgTag, MAVmsg->count());
  for (int i = 0; i < MAVmsg->count(); ++i)
    MAVmsg->setChecked(i, marks[static_cast<std::size_t>(i)]);
}

} // namespace skalorin::app
