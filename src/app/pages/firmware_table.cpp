#include "app/pages/firmware_table.h"

#include "app/form_helpers.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "flightlog/family.h"
#include "flightlog/log_files.h"
#include "mavlink/sensor_header.h"
#include "model/log_context.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <functional>

// The firmware table of the settings page: the versions in a ground-station flight's sensor file, or
// the platform lines of a Breeze log.
namespace skalorin::app {

namespace {
constexpr int FirmwareRows = 5; // table rows 1 to 5 below the header

bool hasValues(const QAbstractItemModel *m) {
  for (int r = 0; r < m->rowCount(); ++r)
    if (!m->index(r, 1).data().toString().isEmpty())
      return true;
  return false;
}

void setRow(QTableView *grid, int row, const QString &label, const QString &value) {
  QAbstractItemModel *m = grid->model();
  m->setData(m->index(row - 1, 0), label);
  m->setData(m->index(row - 1, 1), value);
}
} // namespace

FirmwareTable::FirmwareTable(TForm1 &frame) : QObject(&frame), frame_(frame) {
  CommonPage *tabCommon = frame.tabCommon;
  auto *model = new QStandardItemModel(FirmwareRows, 2, tabCommon->gridFirmware);
  model->setHorizontalHeaderLabels({CAPFIRMWARE, CAPVERSION});
  tabCommon->gridFirmware->setModel(model);
  tabCommon->gridFirmware->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabCommon->gridFirmware->setColumnWidth(0, 75);
  tabCommon->gridFirmware->setColumnWidth(1, 263);
  // The version column fills the table, also a table narrower than the two widths.
  tabCommon->gridFirmware->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // However the page comes into view (its tab, the sub-page's tab, a command that shows it), it shows
  // the flight's versions. The check waits for the page change to end: a change on the tab bar has the
  // table filled by then, and it is not read twice.
  new EventWatcher(tabCommon, QEvent::Show, [this, tabCommon] {
    QTimer::singleShot(0, this, [this, tabCommon] {
      if (!tabCommon->isVisible() || hasValues(tabCommon->gridFirmware->model()))
        return;
      switch (flightlog::FamilyOf(frame_.vehicleType()).settingsLines) {
      case flightlog::SettingsLines::Platform:
        PlatformLesen();
        break;
      case flightlog::SettingsLines::Firmware:
        FirmwareLesen();
        break;
      case flightlog::SettingsLines::None:
        break;
      }
    });
  });
}

int FirmwareTable::GetFW(mavlink::TarrFW &fields) const {
  fields.fill(QString());
  if (frame_.lbFlights->count() == 0 || !frame_.lbFlights->currentItem())
    return 0;
  const QString file = flightlog::SensorFile(flightlog::WithDelimiter(frame_.cbxLogDir->text()),
                                             frame_.lbFlights->currentItem()->text());
  const QFileInfo info(file);
  if (!info.isFile() || info.size() < 19)
    return 0;
  return mavlink::ReadSensorHeader(file, fields);
}

void FirmwareTable::FirmwareLesen() {
  if (frame_.pcSettings3->currentWidget() != frame_.tabCommon)
    return;
  const QString labels[FirmwareRows] = {RSKAMERA, RSGIMBAL, RSAUTOP, QStringLiteral("?"), RSREALSENSE};
  for (int row = 1; row <= FirmwareRows; ++row)
    setRow(frame_.tabCommon->gridFirmware, row, labels[row - 1], QString());
  mavlink::TarrFW fields;
  const int n = GetFW(fields);
  if (n <= 2)
    return;
  frame_.log(QString());
  for (int k = 0; k <= qMin(n, FirmwareRows - 1); ++k) {
    setRow(frame_.tabCommon->gridFirmware, k + 1, labels[k], fields[size_t(k)]);
    if (!fields[size_t(k)].isEmpty())
      frame_.log(labels[k] + QStringLiteral(": ") + fields[size_t(k)]);
  }
}

void FirmwareTable::PlatformLesen() {
  if (!frame_.lbFlights->currentItem())
    return;
  const QString file = flightlog::WithDelimiter(frame_.cbxLogDir->text()) +
                       frame_.lbFlights->currentItem()->text() + QStringLiteral(".log");
  model::LineList lines;
  if (!QFileInfo(file).isFile() || !lines.load(file))
    return;
  frame_.log(QString());
  const mavlink::PlatformInfo info = mavlink::ReadPlatformLines(lines);
  frame_.btnArchiveTag = info.androidApp ? 1 : 0;
  for (const QString &line : info.logged)
    frame_.log(line);
  for (int row = 1; row <= FirmwareRows; ++row) {
    const bool have = row <= int(info.rows.size());
    setRow(frame_.tabCommon->gridFirmware, row, have ? info.rows[size_t(row - 1)].first : QString(),
           have ? info.rows[size_t(row - 1)].second : QString());
  }
}

} // namespace skalorin::app
