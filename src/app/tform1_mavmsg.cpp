/*
 * Keeps the filter's check boxes and the mask in MAVmsgTag in step. A click rebuilds the mask from
 * all marks, a double click restores the default or, with Ctrl, inverts the marks, and
 * restoreMAVmsg turns a mask back into marks.
 */
#include "app/pages/settings_pages.h"
#include "app/tform1.h"
#include "app/widgets/check_group.h"
#include "mavlink/msg_filter.h"

// The message filter of the MAVLink decoder, kept as one mask in MAVmsgTag.
namespace skalorin::app {

namespace {
std::vector<bool> checkMarks(const CheckGroup *group) {
  std::vector<bool> marks(static_cast<std::size_t>(group->count()));
  for (int i = 0; i < group->count(); ++i)
    marks[static_cast<std::size_t>(i)] = group->checked(i);
  return marks;
}
} // namespace

void TForm1::MAVmsgDefault() {
  CheckGroup *filter = tabData->MAVmsg;
  for (int i = 0; i < filter->count(); ++i)
    filter->setChecked(i, true);
  MAVmsgTag = mavlink::MAVmsgDefaultMask;
}

void TForm1::MAVmsgItemClick(int) {
  MAVmsgTag = mavlink::MAVmsgMaskFromItems(checkMarks(tabData->MAVmsg));
}

void TForm1::MAVmsgDblClick(bool ctrlHeld) {
  CheckGroup *filter = tabData->MAVmsg;
  if (!ctrlHeld) {
    MAVmsgDefault();
    return;
  }
  for (int i = 0; i < filter->count(); ++i)
    filter->setChecked(i, !filter->checked(i));
  // Rebuilds the mask once after all marks are inverted; the item number is ignored.
  MAVmsgItemClick(0);
}

// Sets the marks only; MAVmsgTag is not written here.
void TForm1::restoreMAVmsg(quint32 mask) {
  CheckGroup *filter = tabData->MAVmsg;
  const std::vector<bool> marks = mavlink::MAVmsgItemsFromMask(mask, filter->count());
  for (int i = 0; i < filter->count(); ++i)
    filter->setChecked(i, marks[static_cast<std::size_t>(i)]);
}

} // namespace skalorin::app
