/*
 * Builds the options for one run of the MAVLink reader from the window's settings and the four
 * flags the caller passes.
 */
#include "app/pages/sensor_plus_view.h"

#include "app/tform1.h"
#include "mavlink/sensor_plus.h"
#include "mavlink/settings_snapshot.h"

#include <QCoreApplication>
#include <QFileInfo>

// The MAVLink reader's options, taken from the settings value.
namespace skalorin::app {

mavlink::SensorPlusOptions SensorPlusView::sensorPlusOptions(bool track, bool grid, bool emergencyScan,
                                                             bool textOverview) const {
  mavlink::SensorPlusOptions o = mavlink::SensorPlusOptionsOf(
      frame_.settings(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  // The flags are set last, so they replace whatever SensorPlusOptionsOf put in these fields.
  o.track = track;
  o.grid = grid;
  o.emergencyScan = emergencyScan;
  o.textOverview = textOverview;
  return o;
}

} // namespace skalorin::app
