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

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>

// The MAVLink reader's options as the settings pages show them now.
namespace skalorin::app {

namespace {

model::Rgb rgbOf(const QColor &c) {
  return model::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

} // namespace

mavlink::SensorPlusOptions SensorPlusView::sensorPlusOptions(bool track, bool grid, bool emergencyScan,
                                                             bool textOverview) const {
  mavlink::SensorPlusOptions o;
  o.track = track;
  o.grid = grid;
  o.emergencyScan = emergencyScan;
  o.textOverview = textOverview;
  const CheckGroup *filter = frame_.tabData->MAVmsg;
  o.filter.assign(size_t(filter->count()), true);
  for (int i = 0; i < filter->count(); ++i)
    o.filter[size_t(i)] = filter->checked(i);
  o.reduced = frame_.tabAppLog->cbReduced->isChecked();
  o.baseLoad = frame_.tabCommon->speBaseLoad->value();
  o.writeCsv = frame_.tabData->cbMAVasCSV->isChecked();
  exporter::ExportSettings &e = o.exportSettings;
  e.outFormat = frame_.tabConvert->rgOutFormat->itemIndex();
  e.log.altitudeMode = frame_.tabConvert->rgAltitudeType->itemIndex();
  e.log.extrude = frame_.tabConvert->cbExtrude->isChecked();
  e.trackName = frame_.cbxText->text();
  e.trackColor = rgbOf(frame_.tabConvert->ColorButton1->buttonColor());
  e.saturation = frame_.tabConvert->tbrSaturation->position();
  e.lineWidth = frame_.tabConvert->speLinePath->value();
  e.markers = frame_.tabConvert->cbMarker->isChecked();
  e.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return o;
}

} // namespace skalorin::app
