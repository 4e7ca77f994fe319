#include "app/pages/sensor_plus_view.h"

#include "app/pages/applog_page.h"
#include "app/pages/settings_pages.h"
#include "app/tform1.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"
#include "mavlink/sensor_plus.h"
#include "mavlink/settings_snapshot.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>

// The MAVLink reader's options as the settings pages show them now.
namespace skalorin::app {

mavlink::SensorPlusOptions SensorPlusView::sensorPlusOptions(bool track, bool grid, bool emergencyScan,
                                                             bool textOverview) const {
  mavlink::SensorPlusOptions o = mavlink::SensorPlusOptionsOf(
      frame_.settings(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  o.track = track;
  o.grid = grid;
  o.emergencyScan = emergencyScan;
  o.textOverview = textOverview;
  return o;
}

} // namespace skalorin::app
