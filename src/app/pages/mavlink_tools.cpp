/*
 * Works on a MAVLink file picked by the user: shows it, lists its message types, splits it or
 * derives an altitude table. The commands that evaluate frames share one path: a dialog gives the
 * name, openFrames reads the whole file, a mavlink function evaluates the bytes, and the result
 * goes to the log, the status bar and, where there is one, an output file. OpenDialog1FileName and
 * btnShowHexTag are state shared with the hex dump. An empty name means that the user cancelled,
 * and the command then ends without a message.
 */
#include "app/pages/mavlink_tools.h"

#include "app/app_log.h"
#include "app/busy_cursor.h"
#include "app/desktop.h"
#include "app/pages/applog_page.h"
#include "app/pages/details_page.h"
#include "app/pages/sensor_plus_view.h"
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

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

// Commands on a MAVLink file the user picks, apart from the open flight log: open it, list its message
// types, split a .tlog at its clock's jumps back, and the altitude table of a .tlog.
namespace skalorin::app {

namespace {
constexpr qint64 MinFrameFileBytes = 21; // a file of 20 bytes or fewer holds no frame worth reading
} // namespace

// The frame is the QObject parent, and its menus and pages must be built before this runs. The
// menu item and the button for splitting lead to the same method, as both hex dump entries lead to
// this class.
MavlinkTools::MavlinkTools(TForm1 &frame, Desktop &desktop, SensorPlusView &sensorPlus)
    : QObject(&frame), frame_(frame), desktop_(desktop), sensorPlus_(sensorPlus) {
  connect(frame.mnSensorPX4, &QAction::triggered, this, &MavlinkTools::OpenSensorPlus);
  connect(frame.mnMAVlist, &QAction::triggered, this, &MavlinkTools::mnMAVlistClick);
  connect(frame.mnSplit, &QAction::triggered, this, &MavlinkTools::SplitSensorPlus);
  connect(frame.tabData->btnSplit, &QPushButton::clicked, this, &MavlinkTools::SplitSensorPlus);
  connect(frame.tabCommon->btnSpecial, &QPushButton::clicked, this, &MavlinkTools::btnSpecialClick);
  connect(frame.mnHexdump, &QAction::triggered, this, &MavlinkTools::mnHexdumpClick);
  connect(frame.tabAppLog->btnShowHex, &QPushButton::clicked, this, &MavlinkTools::btnShowHexClick);
}

QString MavlinkTools::chooseMavlinkFile(const QString &filter) {
  // The open folder's Sensor subfolder is the first candidate for the dialog's start, then the
  // folder used last, then the open folder itself.
  const QString sensor = QDir(frame_.cbxLogDir->text()).filePath(QStringLiteral("Sensor"));
  const QString start =
      flightlog::DialogFolder({sensor, frame_.OpenDialog1InitialDir, frame_.cbxLogDir->text()});
  const QString file = desktop_.chooseFileToOpen(&frame_, CAPSENSORPLUS, start, filter);
  if (file.isEmpty())
    return {};
  // btnShowHexClick dumps whatever file this name holds, so the tag is reset along with it;
  // otherwise the next click would continue the old block count in a different file.
  frame_.OpenDialog1FileName = file;
  btnShowHexTag = 0; // the hex dump asks for its own file again
  return file;
}

void MavlinkTools::tell(const QString &text) {
  frame_.status(5, text);
  frame_.log(text);
}

// A file that shrank while it was read is reported but still returned, and the caller decides: the
// split refuses it, the message list and the altitude table use what was read. Null comes back
// only after the reason was told.
std::shared_ptr<const mavlink::FileBytes> MavlinkTools::openFrames(const QString &fileName) {
  QString error;
  auto bytes = mavlink::FileBytes::open(fileName, &error);
  if (!bytes)
    tell(fileName + QStringLiteral(": ") + error);
  else if (bytes->shortened())
    tell(model::ShortenedWhileRead(fileName));
  return bytes;
}

void MavlinkTools::closeValueWindow() {
  if (frame_.FORM2)
    frame_.FORM2->close();
}

void MavlinkTools::OpenSensorPlus() {
  const QString file = chooseMavlinkFile(QStringLiteral("*.txt *.tlog *.log *.csv;;*"));
  if (file.isEmpty())
    return;
  closeValueWindow();
  // Only the text after the last dot counts, so flight.tlog.csv is opened as a table and other
  // endings go to the sensor view.
  if (QFileInfo(file).suffix() == QStringLiteral("csv")) {
    frame_.lbFlightsTag = -1; // no flight of the list is on display: a click on any of them shows it again
    frame_.tabDetails->clearRangePanels(file);
    frame_.tabDetails->AnzeigePX4CSV(file);
    frame_.StaticText1->clear(); // the CSV names no vehicle, and the folder's is not the file's
  } else {
    sensorPlus_.showPickedMavlinkFile(file);
  }
}

// Fills the log and `list` with the same rows. When the file is too small, unreadable or without
// messages, no row is added, which the caller takes as nothing to save.
void MavlinkTools::AusgabeMessages(const QString &fileName, QStringList &list) {
  if (QFileInfo(fileName).size() < MinFrameFileBytes)
    return;
  const BusyCursor busy;
  // Lets the window repaint before the reading and counting keep it busy.
  QCoreApplication::processEvents();
  list.clear();
  const auto file = openFrames(fileName);
  if (!file)
    return;
  const mavlink::MessageTypes types = mavlink::ListMessageTypes(file->bytes());
  if (types.ids.empty())
    return;
  frame_.log(fileName);
  frame_.log(RSUSEDMAV);
  frame_.log(QString());
  // Panel 0 holds the number of frames, panel 1 the number of different message ids among them.
  frame_.StatusBar1->setPanelText(0, QString::number(types.frames));
  frame_.StatusBar1->setPanelText(1, QString::number(types.ids.size()));
  frame_.StatusBar1->setPanelText(5, RSUSEDMAV);
  // Each row is joined twice: with tabs for the log, with commas for the CSV file.
  for (const QStringList &row : mavlink::MessageTypeRows(types)) {
    frame_.log(row.join(QLatin1Char('\t')));
    list << row.join(QLatin1Char(','));
  }
  frame_.log(QString());
}

void MavlinkTools::mnMAVlistClick() {
  const QString file = chooseMavlinkFile(QStringLiteral("*.tlog *.txt *.log;;*"));
  if (file.isEmpty())
    return;
  QStringList list;
  AusgabeMessages(file, list);
  // With one row or none, neither the save dialog nor the log page is shown.
  if (list.size() <= 1)
    return;
  // Only the last suffix is dropped: day.one.tlog proposes day.one_MAVmsgList.csv, in the folder
  // of the picked file.
  const QString proposed = QFileInfo(file).completeBaseName() + QStringLiteral("_MAVmsgList.csv");
  const QString target = desktop_.chooseFileToSave(
      &frame_, RSFILESAVE, QFileInfo(file).dir().filePath(proposed), QStringLiteral("CSV (*.csv)"));
  // Cancelling here skips only the file; the list is in the log already and its page is shown all
  // the same.
  if (!target.isEmpty()) {
    QString error;
    if (model::WriteFileAtomic(target, (list.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &error)) {
      frame_.log(target + QLatin1Char(' ') + RSSAVED);
    } else {
      tell(target + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
    }
  }
  frame_.pcMain->setCurrentWidget(frame_.tabAppLog);
  // Flushed before the lines are counted. Lines count from 0, so 120 lines ask for position 119,
  // and the scroll bar limits a value beyond its range to its end.
  frame_.AppLog->flush();
  frame_.AppLog->verticalScrollBar()->setValue(frame_.AppLog->lineCount() - 1);
}

// Works in three steps: plan the pieces, check every target name, then write. Nothing reaches the
// disk before the first two have passed.
void MavlinkTools::SplitSensorPlus() {
  const QString file = chooseMavlinkFile(QStringLiteral("*.tlog;;*"));
  if (file.isEmpty())
    return;
  closeValueWindow();
  const BusyCursor busy;
  QCoreApplication::processEvents();
  frame_.pcMain->setCurrentWidget(frame_.tabAppLog);
  frame_.log(QString());
  frame_.log(file);
  const auto bytes = openFrames(file);
  if (!bytes || bytes->shortened()) // pieces of a file that another program is changing would lose its end
    return;
  QString error;
  const mavlink::SplitPlan plan = mavlink::PlanSplit(bytes->bytes());
  frame_.StatusBar1->setPanelText(0, QString::number(plan.frames));
  // One piece or none means that the clock never jumps back, so the file is reported as consistent
  // and no copy is written.
  if (plan.pieces.size() <= 1) {
    tell(QFileInfo(file).fileName() + QLatin1Char(' ') + RSCONSISTENT);
    // Clears a count that an earlier command may have left, since no pieces are counted here.
    frame_.StatusBar1->setPanelText(1, QString());
    frame_.log(QString());
    return;
  }
  // Every piece gets a new name: nothing is written when one of them exists (the input included).
  QStringList names;
  // Pieces are numbered from 1 in their names, while the lists count from 0: piece 3 is names[2]
  // and plan.pieces[2].
  for (int k = 1; k <= int(plan.pieces.size()); ++k)
    names << mavlink::SplitPieceName(file, k);
  // A separate pass before any writing: if the name of piece 2 is taken, piece 1 is not written
  // either.
  for (const QString &name : names)
    if (QFileInfo::exists(name) || QFileInfo(name) == QFileInfo(file)) {
      tell(QFileInfo(name).fileName() + QLatin1Char(' ') + RSEXISTS);
      return;
    }
  for (int k = 1; k <= int(plan.pieces.size()); ++k) {
    const QString &name = names[k - 1];
    // A failure stops the loop but keeps the pieces already written: if piece 3 fails, 1 and 2
    // remain and panel 1 still shows 2.
    if (!model::WriteNewFileAtomic(name, mavlink::SplitPieceParts(bytes->bytes(), plan.pieces[size_t(k - 1)]),
                                   &error)) {
      tell(name + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
      return;
    }
    frame_.log(QFileInfo(name).fileName() + QLatin1Char(' ') + RESNEW);
    frame_.log(QString());
    frame_.StatusBar1->setPanelText(1, QString::number(k));
  }
  tell(QString::number(plan.pieces.size()) + QLatin1Char(' ') + RSSPLITS);
  frame_.log(QString());
}

void MavlinkTools::TLogAnalysis(const QString &fileName) {
  // Disabled ahead of every early return, so the menu item is off even when the file is too short
  // to analyse.
  frame_.mnGoToErr->setEnabled(false);
  if (QFileInfo(fileName).size() < MinFrameFileBytes)
    return;
  const BusyCursor busy;
  QCoreApplication::processEvents();
  frame_.log(QString());
  frame_.log(fileName);
  const auto bytes = openFrames(fileName);
  if (!bytes)
    return;
  const mavlink::AltitudeTable table = mavlink::TLogAnalysis(bytes->bytes());
  // Broken records are logged before the check for an empty table, so they are shown even if no
  // altitude row came out.
  for (const QString &line : table.brokenRecords)
    frame_.log(line);
  if (table.csv.isEmpty())
    return;
  // The name is derived from the input and, unlike the pieces of a split, is not checked for an
  // existing file first.
  const QString target = mavlink::AltitudeTableName(fileName);
  QString error;
  if (model::WriteFileAtomic(target, table.csv, &error)) {
    tell(target + QLatin1Char(' ') + RSSAVED);
  } else {
    tell(target + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
  }
}

void MavlinkTools::btnSpecialClick() {
  // Has its own dialog call because the Sensor subfolder is no candidate for the start folder
  // here.
  const QString file = desktop_.chooseFileToOpen(
      &frame_, CAPSENSORPLUS,
      flightlog::DialogFolder({frame_.OpenDialog1InitialDir, frame_.cbxLogDir->text()}),
      QStringLiteral("*.tlog;;*"));
  if (!file.isEmpty()) {
    frame_.OpenDialog1FileName = file;
    TLogAnalysis(file);
  }
}

} // namespace skalorin::app
