#include "app/app_log.h"
#include "app/busy_cursor.h"
#include "app/pages/applog_page.h"
#include "app/pages/details_page.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/status_bar.h"
#include "flightlog/dialog_folder.h"
#include "mavlink/file_bytes.h"
#include "mavlink/message_list.h"
#include "mavlink/tlog_altitude.h"
#include "mavlink/tlog_split.h"
#include "model/atomic_file.h"
#include "model/regular_file.h"
#include "model/yun_defs.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

// Commands on a MAVLink file the user picks, apart from the open flight log: open it, list its message
// types, split a .tlog at its clock's jumps back, and the altitude table of a .tlog.
namespace skalorin::app {

namespace {
constexpr qint64 MinFrameFileBytes = 21; // a file of 20 bytes or fewer holds no frame worth reading

// The file chosen in the open dialog for the MAVLink commands; empty when the user cancelled.
QString chooseMavlinkFile(TForm1 &form, const QString &filter) {
  const QString sensor = QDir(form.cbxLogDir->text()).filePath(QStringLiteral("Sensor"));
  const QString start = flightlog::DialogFolder({sensor, form.OpenDialog1InitialDir, form.cbxLogDir->text()});
  const QString file = form.desktop().chooseFileToOpen(&form, CAPSENSORPLUS, start, filter);
  if (file.isEmpty())
    return {};
  form.OpenDialog1FileName = file;
  form.btnShowHexTag = 0; // the hex dump asks for its own file again
  return file;
}

// A message in status panel 5 that the log keeps as well.
void tell(TForm1 &form, const QString &text) {
  form.status(5, text);
  form.log(text);
}

// The whole file for the frame readers; nullptr (and the reason in panel 5 and the log) when it cannot be
// read.
std::shared_ptr<const mavlink::FileBytes> openFrames(TForm1 &form, const QString &fileName) {
  QString error;
  auto bytes = mavlink::FileBytes::open(fileName, &error);
  if (!bytes)
    tell(form, fileName + QStringLiteral(": ") + error);
  else if (bytes->shortened())
    tell(form, model::ShortenedWhileRead(fileName));
  return bytes;
}

void closeValueWindow(TForm1 &form) {
  if (form.FORM2)
    form.FORM2->close();
}
} // namespace

void TForm1::OpenSensorPlus() {
  const QString file = chooseMavlinkFile(*this, QStringLiteral("*.txt *.tlog *.log *.csv;;*"));
  if (file.isEmpty())
    return;
  closeValueWindow(*this);
  if (QFileInfo(file).suffix() == QStringLiteral("csv")) {
    lbFlightsTag = -1; // no flight of the list is on display: a click on any of them shows it again
    tabDetails->clearRangePanels(file);
    tabDetails->AnzeigePX4CSV(file);
    StaticText1->clear(); // the CSV names no vehicle, and the folder's is not the file's
  } else {
    showPickedMavlinkFile(file);
  }
}

void TForm1::showPickedMavlinkFile(const QString &fileName) {
  lbFlightsTag = -1; // no flight of the list is on display: a click on any of them shows it again
  lastSensorPlusVehicle = 0;
  tabDetails->clearRangePanels(fileName);
  call(seams.ShowSensorPlus, fileName, 0, tabConvert->cbSensorKML->isChecked(), true, false, false);
  if (lastSensorPlusVehicle != 0)
    StaticText1->setText(yun_defs::VTypeToStr(lastSensorPlusVehicle));
}

void TForm1::AusgabeMessages(const QString &fileName, QStringList &list) {
  if (QFileInfo(fileName).size() < MinFrameFileBytes)
    return;
  const BusyCursor busy;
  QCoreApplication::processEvents();
  list.clear();
  const auto file = openFrames(*this, fileName);
  if (!file)
    return;
  const mavlink::MessageTypes types = mavlink::ListMessageTypes(file->bytes());
  if (types.ids.empty())
    return;
  log(fileName);
  log(RSUSEDMAV);
  log(QString());
  StatusBar1->setPanelText(0, QString::number(types.frames));
  StatusBar1->setPanelText(1, QString::number(types.ids.size()));
  StatusBar1->setPanelText(5, RSUSEDMAV);
  for (const QStringList &row : mavlink::MessageTypeRows(types)) {
    log(row.join(QLatin1Char('\t')));
    list << row.join(QLatin1Char(','));
  }
  log(QString());
}

void TForm1::mnMAVlistClick() {
  const QString file = chooseMavlinkFile(*this, QStringLiteral("*.tlog *.txt *.log;;*"));
  if (file.isEmpty())
    return;
  QStringList list;
  AusgabeMessages(file, list);
  if (list.size() <= 1)
    return;
  const QString proposed = QFileInfo(file).completeBaseName() + QStringLiteral("_MAVmsgList.csv");
  const QString target = desktop().chooseFileToSave(
      this, RSFILESAVE, QFileInfo(file).dir().filePath(proposed), QStringLiteral("CSV (*.csv)"));
  if (!target.isEmpty()) {
    QString error;
    if (model::WriteFileAtomic(target, (list.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &error)) {
      log(target + QLatin1Char(' ') + RSSAVED);
    } else {
      tell(*this, target + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
    }
  }
  pcMain->setCurrentWidget(tabAppLog);
  AppLog->flush();
  AppLog->verticalScrollBar()->setValue(AppLog->lineCount() - 1);
}

void TForm1::SplitSensorPlus() {
  const QString file = chooseMavlinkFile(*this, QStringLiteral("*.tlog;;*"));
  if (file.isEmpty())
    return;
  closeValueWindow(*this);
  const BusyCursor busy;
  QCoreApplication::processEvents();
  pcMain->setCurrentWidget(tabAppLog);
  log(QString());
  log(file);
  const auto bytes = openFrames(*this, file);
  if (!bytes || bytes->shortened()) // pieces of a file that another program is changing would lose its end
    return;
  QString error;
  const mavlink::SplitPlan plan = mavlink::PlanSplit(bytes->bytes());
  StatusBar1->setPanelText(0, QString::number(plan.frames));
  if (plan.pieces.size() <= 1) {
    tell(*this, QFileInfo(file).fileName() + QLatin1Char(' ') + RSCONSISTENT);
    StatusBar1->setPanelText(1, QString());
    log(QString());
    return;
  }
  // Every piece gets a new name: nothing is written when one of them exists (the input included).
  QStringList names;
  for (int k = 1; k <= int(plan.pieces.size()); ++k)
    names << mavlink::SplitPieceName(file, k);
  for (const QString &name : names)
    if (QFileInfo::exists(name) || QFileInfo(name) == QFileInfo(file)) {
      tell(*this, QFileInfo(name).fileName() + QLatin1Char(' ') + RSEXISTS);
      return;
    }
  for (int k = 1; k <= int(plan.pieces.size()); ++k) {
    const QString &name = names[k - 1];
    if (!model::WriteNewFileAtomic(name, mavlink::SplitPieceParts(bytes->bytes(), plan.pieces[size_t(k - 1)]),
                                   &error)) {
      tell(*this, name + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
      return;
    }
    log(QFileInfo(name).fileName() + QLatin1Char(' ') + RESNEW);
    log(QString());
    StatusBar1->setPanelText(1, QString::number(k));
  }
  tell(*this, QString::number(plan.pieces.size()) + QLatin1Char(' ') + RSSPLITS);
  log(QString());
}

void TForm1::TLogAnalysis(const QString &fileName) {
  mnGoToErr->setEnabled(false);
  if (QFileInfo(fileName).size() < MinFrameFileBytes)
    return;
  const BusyCursor busy;
  QCoreApplication::processEvents();
  log(QString());
  log(fileName);
  const auto bytes = openFrames(*this, fileName);
  if (!bytes)
    return;
  const mavlink::AltitudeTable table = mavlink::TLogAnalysis(bytes->bytes());
  for (const QString &line : table.brokenRecords)
    log(line);
  if (table.csv.isEmpty())
    return;
  const QString target = mavlink::AltitudeTableName(fileName);
  QString error;
  if (model::WriteFileAtomic(target, table.csv, &error)) {
    tell(*this, target + QLatin1Char(' ') + RSSAVED);
  } else {
    tell(*this, target + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
  }
}

void TForm1::btnSpecialClick() {
  const QString file = desktop().chooseFileToOpen(
      this, CAPSENSORPLUS, flightlog::DialogFolder({OpenDialog1InitialDir, cbxLogDir->text()}),
      QStringLiteral("*.tlog;;*"));
  if (!file.isEmpty()) {
    OpenDialog1FileName = file;
    TLogAnalysis(file);
  }
}

void TForm1::connectMavlinkTools() {
  seams.OpenSensorPlus = [this] { OpenSensorPlus(); };
  connect(mnSensorPX4, &QAction::triggered, this, &TForm1::OpenSensorPlus);
  connect(mnMAVlist, &QAction::triggered, this, &TForm1::mnMAVlistClick);
  connect(mnSplit, &QAction::triggered, this, &TForm1::SplitSensorPlus);
  connect(tabData->btnSplit, &QPushButton::clicked, this, &TForm1::SplitSensorPlus);
  connect(tabCommon->btnSpecial, &QPushButton::clicked, this, &TForm1::btnSpecialClick);
}

} // namespace skalorin::app
