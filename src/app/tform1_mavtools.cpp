#include "app/app_log.h"
#include "app/busy_cursor.h"
#include "app/pages/applog_page.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/status_bar.h"
#include "mavlink/file_bytes.h"
#include "mavlink/message_list.h"
#include "mavlink/tlog_altitude.h"
#include "mavlink/tlog_split.h"
#include "model/atomic_file.h"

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
  QString start = form.OpenDialog1InitialDir;
  const QString sensor = QDir(form.cbxLogDir->text()).filePath(QStringLiteral("Sensor"));
  if (QFileInfo(sensor).isDir())
    start = sensor;
  const QString file = form.openFileDialog(CAPSENSORPLUS, start, filter);
  if (file.isEmpty())
    return {};
  form.OpenDialog1FileName = file;
  form.btnShowHexTag = 0; // the hex dump asks for its own file again
  return file;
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
  if (QFileInfo(file).suffix() == QStringLiteral("csv"))
    AnzeigePX4CSV(file);
  else
    call(seams.ShowSensorPlus, file, 0, tabConvert->cbSensorKML->isChecked(), true, false, false);
}

void TForm1::AusgabeMessages(const QString &fileName, QStringList &list) {
  if (QFileInfo(fileName).size() < MinFrameFileBytes)
    return;
  const BusyCursor busy;
  QCoreApplication::processEvents();
  list.clear();
  QString error;
  const auto file = mavlink::FileBytes::open(fileName, &error);
  if (!file) {
    StatusBar1->setPanelText(5, fileName + QStringLiteral(": ") + error);
    log(StatusBar1->panelText(5));
    return;
  }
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
  const QString target =
      saveFileDialog(RSFILESAVE, QFileInfo(file).dir().filePath(proposed), QStringLiteral("CSV (*.csv)"));
  if (!target.isEmpty()) {
    QString error;
    if (model::WriteFileAtomic(target, (list.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &error)) {
      log(target + QLatin1Char(' ') + RSSAVED);
    } else {
      StatusBar1->setPanelText(5, target + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
      log(StatusBar1->panelText(5));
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
  QString error;
  const auto bytes = mavlink::FileBytes::open(file, &error);
  log(file);
  if (!bytes) {
    StatusBar1->setPanelText(5, file + QStringLiteral(": ") + error);
    log(StatusBar1->panelText(5));
    return;
  }
  const mavlink::SplitPlan plan = mavlink::PlanSplit(bytes->bytes());
  StatusBar1->setPanelText(0, QString::number(plan.frames));
  if (plan.pieces.size() <= 1) {
    StatusBar1->setPanelText(5, QFileInfo(file).fileName() + QLatin1Char(' ') + RSCONSISTENT);
    StatusBar1->setPanelText(1, QString());
    log(StatusBar1->panelText(5));
    log(QString());
    return;
  }
  // Every piece gets a new name: nothing is written when one of them exists (the input included).
  QStringList names;
  for (int k = 1; k <= int(plan.pieces.size()); ++k)
    names << mavlink::SplitPieceName(file, k);
  for (const QString &name : names)
    if (QFileInfo::exists(name) || QFileInfo(name) == QFileInfo(file)) {
      StatusBar1->setPanelText(5, QFileInfo(name).fileName() + QLatin1Char(' ') + RSEXISTS);
      log(StatusBar1->panelText(5));
      return;
    }
  for (int k = 1; k <= int(plan.pieces.size()); ++k) {
    const QString &name = names[k - 1];
    if (!model::WriteNewFileAtomic(name, mavlink::SplitPieceBytes(bytes->bytes(), plan.pieces[size_t(k - 1)]),
                                   &error)) {
      StatusBar1->setPanelText(5, name + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
      log(StatusBar1->panelText(5));
      return;
    }
    log(QFileInfo(name).fileName() + QLatin1Char(' ') + RESNEW);
    log(QString());
    StatusBar1->setPanelText(1, QString::number(k));
  }
  StatusBar1->setPanelText(5, QString::number(plan.pieces.size()) + QLatin1Char(' ') + RSSPLITS);
  log(StatusBar1->panelText(5));
  log(QString());
}

void TForm1::TLogAnalysis(const QString &fileName) {
  mnGoToErr->setEnabled(false);
  if (QFileInfo(fileName).size() < MinFrameFileBytes)
    return;
  const BusyCursor busy;
  QCoreApplication::processEvents();
  QString error;
  const auto bytes = mavlink::FileBytes::open(fileName, &error);
  log(QString());
  log(fileName);
  if (!bytes) {
    StatusBar1->setPanelText(5, fileName + QStringLiteral(": ") + error);
    log(StatusBar1->panelText(5));
    return;
  }
  const mavlink::AltitudeTable table = mavlink::TLogAnalysis(bytes->bytes());
  if (table.csv.isEmpty())
    return;
  const QString target = mavlink::AltitudeTableName(fileName);
  if (model::WriteFileAtomic(target, table.csv, &error)) {
    StatusBar1->setPanelText(5, target + QLatin1Char(' ') + RSSAVED);
  } else {
    StatusBar1->setPanelText(5, target + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
  }
  log(StatusBar1->panelText(5));
}

void TForm1::btnSpecialClick() {
  const QString file = openFileDialog(CAPSENSORPLUS, OpenDialog1InitialDir, QStringLiteral("*.tlog;;*"));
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
