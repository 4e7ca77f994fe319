#include "app/pages/convert_command.h"

#include "app/pages/scan_page.h"
#include "app/pages/sensor_plus_view.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/tform1.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"
#include "export/convert.h"
#include "export/settings_snapshot.h"
#include "flightlog/history.h"
#include "mavlink/track_writer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>

namespace skalorin::app {

ConvertCommand::ConvertCommand(TForm1 &frame, SensorPlusView &sensorPlus)
    : QObject(&frame), frame_(frame), sensorPlus_(sensorPlus) {
  connect(frame.btnConv, &QPushButton::clicked, this, [this] { btnConvClick(); });
  connect(frame.mnConvert, &QAction::triggered, this, [this] { btnConvClick(); });
}

exporter::ExportSettings ConvertCommand::exportSettings() const {
  return exporter::ExportSettingsOf(frame_.settings(),
                                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void ConvertCommand::btnConvClick() {
  if (converting_)
    return;
  // The track name enters its history whatever follows.
  {
    QStringList items = frame_.cbxText->items();
    flightlog::AddToHistory(items, frame_.cbxText->text(), frame_.tabCommon->speItems->value());
    const QSignalBlocker block(frame_.cbxText);
    const QString text = frame_.cbxText->text();
    frame_.cbxText->setItems(items);
    frame_.cbxText->setText(text);
  }
  if (frame_.lbFlights->count() == 0)
    return;

  // Settings (the MAVLink reader's too), track name and folder are taken once: the run converts what the user
  // saw at the start.
  const exporter::ExportSettings settings = exportSettings();
  const mavlink::SensorPlusOptions mavlinkOptions = sensorPlus_.sensorPlusOptions(true, false, false, false);
  exporter::ConvertFolder folder;
  folder.folder = frame_.cbxLogDir->text();
  folder.kpath = frame_.folderState().KPATH;
  folder.vehicleType = frame_.vehicleType();
  for (int i = 0; i < frame_.lbFlights->count(); ++i)
    folder.keys << frame_.lbFlights->item(i)->text();

  // No second run and no other folder while this one goes.
  converting_ = true;
  QWidget *const folderControls[] = {frame_.cbxLogDir, frame_.sbtnLogDir, frame_.lbFlights, frame_.rgQuelle,
                                     frame_.btnArchive};
  QAction *const folderActions[] = {frame_.mnSelDirLog, frame_.mnArchive};
  std::vector<std::pair<QObject *, bool>> enabled;
  for (QWidget *w : folderControls) {
    enabled.emplace_back(w, w->isEnabled());
    w->setEnabled(false);
  }
  for (QAction *a : folderActions) {
    enabled.emplace_back(a, a->isEnabled());
    a->setEnabled(false);
  }
  frame_.btnConv->setEnabled(false);
  frame_.mnConvert->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto done = qScopeGuard([&] {
    QApplication::restoreOverrideCursor();
    for (const auto &[object, on] : enabled) {
      if (auto *w = qobject_cast<QWidget *>(object))
        w->setEnabled(on);
      else if (auto *a = qobject_cast<QAction *>(object))
        a->setEnabled(on);
    }
    converting_ = false;
  });
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  // Between flights the window repaints, so the status bar follows the run.
  const exporter::ConvertProgress progress = [](int, int) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  const exporter::ConvertCounts counts =
      exporter::ConvertFlights(folder, settings, frame_, mavlink::TrackWriter(mavlinkOptions), progress);
  markMavlinkFlights(counts);
  // Enabled again when a conversion setting changes or a folder is opened.
  frame_.btnConv->setEnabled(false);
  frame_.mnConvert->setEnabled(false);
}

// A flight the MAVLink reader read has no error row to go to, as its table display leaves it (a read
// for the track looks for no emergency, so it sets no warning bit).
void ConvertCommand::markMavlinkFlights(const exporter::ConvertCounts &counts) {
  if (!counts.mavlinkFlights.empty())
    frame_.mnGoToErr->setEnabled(false);
  for (const int i : counts.mavlinkFlights)
    if (FlightPositions *flight = frame_.TOPP().at(i))
      flight->errorRow = 0;
}

} // namespace skalorin::app
