// The stored properties of the main window, how they reach the settings file, and the settings
// value that follows the controls.
#include "app/pages/settings_store.h"

#include "app/app_log.h"
#include "app/pages/applog_page.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"
#include "model/settings_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

#include <climits>

namespace skalorin::app {

namespace {
// Drops the alpha channel; QColor gives each part as 0 to 255, so the narrowing loses nothing.
model::Rgb rgbOf(const QColor &c) {
  return model::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}
} // namespace

// follow() reacts only to changes, so readControls() has to fill value_ once with the state the
// controls already have. The pages and their controls must exist before this, since bind() and
// follow() use the pointers without a test.
SettingsStore::SettingsStore(TForm1 &frame) : frame_(frame) {
  bind();
  follow();
  readControls();
}

QString SettingsStore::fileName() {
  // The executable's file name is passed on without its folder, so the place of the program on
  // disk plays no part.
  return model::settingsFilePath(QDir::homePath(),
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void SettingsStore::restore() {
  QString error;
  binding_.apply(model::readSettingsFile(fileName(), &error));
  readControls(); // the controls sent no signals
}

void SettingsStore::save() {
  // Set before writing, so saved() tells of the attempt: it is true after a failed write as well.
  saved_ = true;
  QString error;
  if (!model::writeSettingsFile(fileName(), binding_.collect(), &error))
    frame_.logError(1101, fileName() + QStringLiteral(" ") + RSNOTSAVED + QStringLiteral(": ") + error);
}

void SettingsStore::bind() {
  TForm1 &f = frame_;
  SettingsBinding &s = binding_;
  ConvertPage *c = f.tabConvert;
  DataPage *d = f.tabData;
  CommonPage *m = f.tabCommon;
  ScanPage *n = f.tabScan;
  AppLogPage *a = f.tabAppLog;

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
  s.combo("cbxLogDir", f.cbxLogDir);
  s.combo("cbxScanDir", n->cbxScanDir);
  s.combo("cbxSearch", f.cbxSearch);
  s.combo("cbxText", f.cbxText);
  QComboBox *profiles = d->cbxProfiles;
  // The range comes from a function because the list may change in length: nine profiles give 0 to
  // 8, an empty list gives 0 to -1, which holds no index.
  s.bounded(
      "cbxProfiles.ItemIndex", profiles, [profiles] { return profiles->currentIndex(); },
      [profiles](int v) { profiles->setCurrentIndex(v); },
      [profiles] { return std::pair(0, profiles->count() - 1); });
  // The same choice again, by name. findText() looks for the exact text, case included, and gives
  // -1 for a name not in the list; the setter then answers false and leaves the index alone.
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
  // normalGeometry() is the size outside the maximized state, so a window closed while maximized
  // still stores the height it returns to. Setting keeps the current width, and Width below keeps
  // the height, so the two may be applied in either order. The capture [&f] stays valid after
  // bind() returns, because f is a reference to the window.
  s.bounded(
      "Height", &f, [&f] { return f.normalGeometry().height(); }, [&f](int v) { f.resize(f.width(), v); },
      [&f] { return std::pair(f.minimumHeight(), 100000); });
  s.bounded(
      "Width", &f, [&f] { return f.normalGeometry().width(); }, [&f](int v) { f.resize(v, f.height()); },
      [&f] { return std::pair(f.minimumWidth(), 100000); });
  // Accepts three names but writes two: wsMinimized and wsNormal leave the state as it is, so a
  // window is not brought back minimized. Other texts are refused with false.
  s.add(
      "WindowState", &f,
      [&f] { return f.isMaximized() ? QStringLiteral("wsMaximized") : QStringLiteral("wsNormal"); },
      [&f](const QString &t) {
        if (t == QStringLiteral("wsMaximized"))
          f.setWindowState(f.windowState() | Qt::WindowMaximized);
        else if (t != QStringLiteral("wsNormal") && t != QStringLiteral("wsMinimized"))
          return false;
        return true;
      });
  // The stored names come from the object names, as in LabeledEdit1.Tag, so renaming one of these
  // controls would cut it off from its stored values. The lambdas copy the pointer, as the loop
  // variable is gone when they run.
  for (LabeledEdit *edit : {d->LabeledEdit1, d->LabeledEdit2, d->LabeledEdit3}) {
    s.integer(edit->objectName() + QStringLiteral(".Tag"), &edit->Tag, INT_MIN, INT_MAX);
    s.add(
        edit->objectName() + QStringLiteral(".Text"), edit, [edit] { return edit->text(); },
        [edit](const QString &t) {
          edit->setText(t);
          return true;
        });
  }
  // Binds the mask alone; the check marks are set from it by DataPage::restoreMAVmsg(), which has
  // to run after restore() to show the stored filter.
  d->bindMessageMask(s);
  s.tab("pcMain", f.pcMain);
  s.tab("pcSettings3", f.pcSettings3);
  s.radio("rgAltitudeType", c->rgAltitudeType);
  s.radio("rgBlockSize", m->rgBlockSize);
  s.radio("rgCSVtext", n->rgCSVtext);
  s.radio("rgErrType", n->rgErrType);
  s.radio("rgOutFormat", c->rgOutFormat);
  s.radio("rgQuelle", f.rgQuelle);
  s.radio("rgSpeedUnit", d->rgSpeedUnit);
  s.radio("rgTimeType", m->rgTimeType);
  s.radio("rgVehicleType", n->rgVehicleType);
  s.radio("rgVoltRule", m->rgVoltRule);
  s.text("SelectDirectoryDialog1.FileName", &f.SelectDirectoryDialog1.FileName);
  s.text("SelectDirectoryDialog1.InitialDir", &f.SelectDirectoryDialog1.InitialDir);
  s.spin("speBaseLoad", m->speBaseLoad);
  s.spin("speBlockNum", a->speBlockNum);
  s.spin("speDataPoint", f.speDataPoint);
  s.spin("speItems", m->speItems);
  s.spin("speLinePath", c->speLinePath);
  s.track("tbrDistWP", c->tbrDistWP);
  s.track("tbrSaturation", c->tbrSaturation);
  AppLogView *logView = f.AppLog;
  s.add(
      "AppLog.Font", logView, [logView] { return logView->font().toString(); },
      [logView](const QString &t) {
        QFont font;
        // A font given in points has a pixelSize() of -1, which a lower limit above zero refuses
        // too.
        if (!font.fromString(t) || font.pixelSize() < AppLogView::MinFontPixels ||
            font.pixelSize() > AppLogView::MaxFontPixels)
          return false;
        logView->setLogFont(font);
        return true;
      });
}

// Each control that readControls() reads needs its change signal connected here, or value_ goes
// stale; a new setting is added in both. With this as the receiver, the connections end with the
// store.
void SettingsStore::follow() {
  const TForm1 &f = frame_;
  const ConvertPage *c = f.tabConvert;
  const DataPage *d = f.tabData;
  const CommonPage *m = f.tabCommon;
  const auto read = [this] { readControls(); };
  for (RadioGroup *group : {c->rgOutFormat, c->rgAltitudeType, d->rgSpeedUnit, m->rgVoltRule})
    connect(group, &RadioGroup::itemIndexChanged, this, read);
  for (QCheckBox *box : {c->cbDashw, c->cbPilot, c->cbExtrude, c->cbMarker, d->cbMAVasCSV, m->cbCleanHplus,
                         m->cbThunder, f.tabScan->cbSimu, f.tabAppLog->cbReduced})
    connect(box, &QCheckBox::toggled, this, read);
  // The boxes are followed one by one, since MAVmsgDefault() and restoreMAVmsg() change marks
  // without a click on an item.
  for (int i = 0; i < d->MAVmsg->count(); ++i)
    connect(d->MAVmsg->item(i), &QCheckBox::toggled, this, read);
  for (TrackBar *bar : {c->tbrSaturation, c->tbrDistWP})
    connect(bar, &QSlider::valueChanged, this, read);
  for (SpinEdit *spin : {c->speLinePath, m->speBaseLoad})
    connect(spin, &QSpinBox::valueChanged, this, read);
  connect(c->ColorButton1, &ColorButton::colorChanged, this, read);
  // The copter's name is often put in by the program with the box's signals blocked; its editor
  // still tells each change.
  connect(f.cbxText->lineEdit(), &QLineEdit::textChanged, this, read);
}

// Reads everything again on each signal instead of the one changed field. value() hands out a
// reference to this same object, so a reader that needs a fixed state has to copy it.
void SettingsStore::readControls() {
  const TForm1 &f = frame_;
  const ConvertPage *c = f.tabConvert;
  const DataPage *d = f.tabData;
  const CommonPage *m = f.tabCommon;
  model::UserSettings &v = value_;
  v.outFormat = c->rgOutFormat->itemIndex();
  v.dashwAll = c->cbDashw->isChecked();
  v.trackColor = rgbOf(c->ColorButton1->buttonColor());
  v.saturation = c->tbrSaturation->position();
  v.lineWidth = c->speLinePath->value();
  v.altitudeMode = c->rgAltitudeType->itemIndex();
  v.pilotPath = c->cbPilot->isChecked();
  v.extrude = c->cbExtrude->isChecked();
  v.markers = c->cbMarker->isChecked();
  v.distWP = c->tbrDistWP->position();
  v.speedUnit = d->rgSpeedUnit->itemIndex();
  // Taken from the check marks, not from MAVmsgTag; assign() first gives the vector one entry per
  // item, which the loop then fills by index.
  v.messageFilter.assign(std::size_t(d->MAVmsg->count()), true);
  for (int i = 0; i < d->MAVmsg->count(); ++i)
    v.messageFilter[std::size_t(i)] = d->MAVmsg->checked(i);
  v.mavlinkCsv = d->cbMAVasCSV->isChecked();
  v.voltRule = m->rgVoltRule->itemIndex();
  v.cleanHPlus = m->cbCleanHplus->isChecked();
  v.thunderbird = m->cbThunder->isChecked();
  v.baseLoad = m->speBaseLoad->value();
  v.simulator = f.tabScan->cbSimu->isChecked();
  v.reducedLog = f.tabAppLog->cbReduced->isChecked();
  v.trackName = f.cbxText->text();
}

} // namespace skalorin::app
