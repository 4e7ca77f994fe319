#include "app/pages/scan_page.h"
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

// The convert command: the window takes the snapshot of the settings and of the open folder, the
// core converts, the writers' messages reach the status bar and the application log.
namespace skalorin::app {

exporter::ExportSettings TForm1::exportSettings() const {
  return exporter::ExportSettingsOf(settings(),
                                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void TForm1::connectConvert() {
  connect(btnConv, &QPushButton::clicked, this, [this] { btnConvClick(); });
  connect(mnConvert, &QAction::triggered, this, [this] { btnConvClick(); });
}

void TForm1::btnConvClick() {
  if (converting_)
    return;
  // The track name enters its history whatever follows.
  {
    QStringList items = cbxText->items();
    flightlog::AddToHistory(items, cbxText->text(), tabCommon->speItems->value());
    const QSignalBlocker block(cbxText);
    const QString text = cbxText->text();
    cbxText->setItems(items);
    cbxText->setText(text);
  }
  if (lbFlights->count() == 0)
    return;

  // Settings, track name and folder are taken once: the run converts what the user saw at the start.
  const exporter::ExportSettings settings = exportSettings();
  exporter::ConvertFolder folder;
  folder.folder = cbxLogDir->text();
  folder.kpath = KPATH;
  folder.vehicleType = V_TYPE;
  for (int i = 0; i < lbFlights->count(); ++i)
    folder.keys << lbFlights->item(i)->text();

  // No second run and no other folder while this one goes.
  converting_ = true;
  QWidget *const folderControls[] = {cbxLogDir, sbtnLogDir, lbFlights, rgQuelle, btnArchive};
  QAction *const folderActions[] = {mnSelDirLog, mnArchive};
  std::vector<std::pair<QObject *, bool>> enabled;
  for (QWidget *w : folderControls) {
    enabled.emplace_back(w, w->isEnabled());
    w->setEnabled(false);
  }
  for (QAction *a : folderActions) {
    enabled.emplace_back(a, a->isEnabled());
    a->setEnabled(false);
  }
  btnConv->setEnabled(false);
  mnConvert->setEnabled(false);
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

  const exporter::MavlinkTrack mavlinkTrack = [this](const QString &file, int index) {
    return seams.ShowSensorPlus && seams.ShowSensorPlus(file, index, true, false, false, false);
  };
  // Between flights the window repaints, so the status bar follows the run.
  const exporter::ConvertProgress progress = [](int, int) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  exporter::ConvertFlights(folder, settings, *this, mavlinkTrack, progress);
  // Enabled again when a conversion setting changes or a folder is opened.
  btnConv->setEnabled(false);
  mnConvert->setEnabled(false);
}

} // namespace skalorin::app
