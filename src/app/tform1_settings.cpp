/*
 * Registers the controls and stored fields of the main window under text keys in one
 * SettingsBinding, then moves their values to and from the settings file. Each registration ties a
 * key to a widget, a field or a pair of read and write functions. bindSettings has to run first,
 * because restoreSettings and saveSettings both work through the binding it creates. Restoring
 * reads the file into a set of values and applies it to the widgets; saving collects the widgets'
 * state and writes it back.
 */
#include "app/app_log.h"
#include "app/pages/applog_page.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/settings_binding.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

// The stored properties of the main window and how they reach the settings file.
namespace skalorin::app {

// Restoring and saving both call this function, so they agree on the file. Only the name of the
// executable goes in, not its folder.
QString TForm1::settingsFileName() {
  return model::settingsFilePath(QDir::homePath(),
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// The pages and their controls must exist by now, since their pointers are captured here. The keys
// are what links a stored value to its control, so a renamed key no longer finds values stored
// under the old one.
void TForm1::bindSettings() {
  settings_ = std::make_unique<SettingsBinding>();
  SettingsBinding &s = *settings_;
  ConvertPage *c = tabConvert;
  DataPage *d = tabData;
  CommonPage *m = tabCommon;
  ScanPage *n = tabScan;
  AppLogPage *a = tabAppLog;

  s.check("cbCap", m->cbCap);
  s.check("cbCleanHplus", m->cbCleanHplus);
  s.check("cbDashw", c->cbDashw);
  s.check("cbExtrude", c->cbExtrude);
  s.check("cbHighLight", a->cbHighLight);
  s.check("cbMarker", c->cbMarker);
  s.check("cbMAVasCSV", d->cbMAVasCSV);
  s.check("cbPilot", c->cbPilot);
  s.check("cbReduced", a->cbReduced);
  s.check("cbSensorKML", c->cbSensorKML);
  s.check("cbSimu", n->cbSimu);
  s.check("cbThunder", m->cbThunder);
  s.check("cbVehicleType", n->cbVehicleType);
  s.combo("cbxLogDir", cbxLogDir);
  s.combo("cbxScanDir", n->cbxScanDir);
  s.combo("cbxSearch", cbxSearch);
  s.combo("cbxText", cbxText);
  QComboBox *profiles = d->cbxProfiles;
  // The range is a function because the list can change after binding. With 5 entries it gives 0
  // to 4; an empty box gives 0 to -1, a range that holds no index.
  s.bounded(
      "cbxProfiles.ItemIndex", profiles, [profiles] { return profiles->currentIndex(); },
      [profiles](int v) { profiles->setCurrentIndex(v); },
      [profiles] { return std::pair(0, profiles->count() - 1); });
  // A text that is not in the list returns false and leaves the selection as it is.
  s.add(
      "cbxProfiles.Text", profiles, [profiles] { return profiles->currentText(); },
      [profiles](const QString &t) {
        const int i = profiles->findText(t);
        if (i < 0)
          return false;
        profiles->setCurrentIndex(i);
        return true;
      });
  s.color("ColorButton1", c->ColorButton1);
  s.color("ColorButton2", d->ColorButton2);
  s.color("ColorButton3", d->ColorButton3);
  s.color("ColorButton4", d->ColorButton4);
  // normalGeometry gives the size the window has when it is not maximised, so saving from a
  // maximised window keeps the smaller size. The setter changes one dimension and keeps the other.
  s.bounded(
      "Height", this, [this] { return normalGeometry().height(); }, [this](int v) { resize(width(), v); },
      [this] { return std::pair(minimumHeight(), 100000); });
  s.bounded(
      "Width", this, [this] { return normalGeometry().width(); }, [this](int v) { resize(v, height()); },
      [this] { return std::pair(minimumWidth(), 100000); });
  s.add(
      "WindowState", this,
      [this] { return isMaximized() ? QStringLiteral("wsMaximized") : QStringLiteral("wsNormal"); },
      [this](const QString &t) {
        // Adding the flag with | keeps the other state bits. "wsMinimized" is accepted but changes
        // nothing, so the window does not start minimised.
        if (t == QStringLiteral("wsMaximized"))
          setWindowState(windowState() | Qt::WindowMaximized);
        else if (t != QStringLiteral("wsNormal") && t != QStringLiteral("wsMinimized"))
          return false;
        return true;
      });
  // Both keys are built from the object name, so the three edits need distinct names that are set
  // before binding.
  for (LabeledEdit *edit : {d->LabeledEdit1, d->LabeledEdit2, d->LabeledEdit3}) {
    s.integer(edit->objectName() + QStringLiteral(".Tag"), &edit->Tag, INT_MIN, INT_MAX);
    s.add(
        edit->objectName() + QStringLiteral(".Text"), edit, [edit] { return edit->text(); },
        [edit](const QString &t) {
          edit->setText(t);
          return true;
        });
  }
  // The upper limit is UINT_MAX rather than INT_MAX, so a tag with its highest bit set is in range
  // too.
  s.integer("MAVmsg.Tag", &MAVmsgTag, 0, UINT_MAX);
  s.tab("pcMain", pcMain);
  s.tab("pcSettings3", pcSettings3);
  s.radio("rgAltitudeType", c->rgAltitudeType);
  s.radio("rgBlockSize", m->rgBlockSize);
  s.radio("rgCSVtext", n->rgCSVtext);
  s.radio("rgErrType", n->rgErrType);
  s.radio("rgOutFormat", c->rgOutFormat);
  s.radio("rgQuelle", rgQuelle);
  s.radio("rgSpeedUnit", d->rgSpeedUnit);
  s.radio("rgTimeType", m->rgTimeType);
  s.radio("rgVehicleType", n->rgVehicleType);
  s.radio("rgVoltRule", m->rgVoltRule);
  s.text("SelectDirectoryDialog1.FileName", &SelectDirectoryDialog1.FileName);
  s.text("SelectDirectoryDialog1.InitialDir", &SelectDirectoryDialog1.InitialDir);
  s.spin("speBaseLoad", m->speBaseLoad);
  s.spin("speBlockNum", a->speBlockNum);
  s.spin("speDataPoint", speDataPoint);
  s.spin("speItems", m->speItems);
  s.spin("speLinePath", c->speLinePath);
  s.track("tbrDistWP", c->tbrDistWP);
  s.track("tbrSaturation", c->tbrSaturation);
  AppLogView *logView = AppLog;
  s.add(
      "AppLog.Font", logView, [logView] { return logView->font().toString(); },
      [logView](const QString &t) {
        // A font sized in points reports a pixel size of -1, so with a positive minimum it is
        // refused just like one that is too large, and the view keeps its font.
        QFont f;
        if (!f.fromString(t) || f.pixelSize() < AppLogView::MinFontPixels ||
            f.pixelSize() > AppLogView::MaxFontPixels)
          return false;
        logView->setLogFont(f);
        return true;
      });
}

// Applying values changes live widgets, so handlers already connected to their signals can run
// during this call.
void TForm1::restoreSettings() {
  QString error;
  const model::SettingsValues values = model::readSettingsFile(settingsFileName(), &error);
  settings_->apply(values);
}

// The flag is set before the write and stays set when the write fails; the failure itself goes to
// the log with the path and the reason.
void TForm1::saveSettings() {
  settingsSaved_ = true;
  QString error;
  if (!model::writeSettingsFile(settingsFileName(), settings_->collect(), &error))
    logError(1101, settingsFileName() + QStringLiteral(" ") + RSNOTSAVED + QStringLiteral(": ") + error);
}

} // namespace skalorin::app
