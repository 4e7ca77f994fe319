/*
 * Carries out what the log page's controls ask for: writing a time-stamped header, saving the log
 * to a text file and emptying it, and switching the colouring on and off. A save runs from the
 * file dialog through saveAppLog, and the log is emptied only after a successful write.
 * connectCommands ties the controls to these methods.
 */
#include "app/app_log.h"
#include "app/app_log_highlighter.h"
#include "app/desktop.h"
#include "app/pages/applog_page.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/radio_group.h"
#include "maintenance/compl_fn.h"
#include "model/atomic_file.h"

#include <QCheckBox>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

// The application log's commands: block headers, save, clear and the highlighter.
namespace skalorin::app {

void AppLogPage::AppLogTimeStamp(const QString &text) {
  const QString dashes(20, QLatin1Char('-'));
  frame_.log(text);
  // 20 dashes, a space, the 23 characters of the time, a space and 20 dashes: 65 characters. The C
  // locale keeps the digits the same on every system.
  frame_.log(dashes + QLatin1Char(' ') +
             QLocale::c().toString(desktop_.clock().now(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) +
             QLatin1Char(' ') + dashes);
  frame_.log(QStringLiteral("\n"));
}

QString AppLogPage::caption() {
  // If the page is not in pcMain, indexOf gives -1 and the caption is empty.
  return frame_.pcMain->tabText(frame_.pcMain->indexOf(this));
}

QString AppLogPage::proposedLogName() {
  return maintenance::ComplFN(caption(), desktop_.clock().now(), frame_.tabCommon->rgTimeType->itemIndex(),
                              desktop_.random()) +
         QStringLiteral(".txt");
}

bool AppLogPage::saveAppLog(const QString &fileName) {
  QString text = AppLog->text();
  // Ends the last line. A log with one blank line has an empty text but a line count of 1 and is
  // saved as a single newline; with a count of 0 the file is empty.
  if (!text.isEmpty() || AppLog->lineCount() > 0)
    text += QLatin1Char('\n');
  QString error;
  if (!model::WriteFileAtomic(fileName, text.toUtf8(), &error)) {
    frame_.logError(1041, fileName + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
    return false;
  }
  // Cleared only once the file is written.
  AppLog->clear();
  frame_.status(5, caption() + QLatin1Char(' ') + RSSAVED + QStringLiteral(": ") + fileName);
  return true;
}

void AppLogPage::btnSaveApplogClick() {
  const QString fileName =
      desktop_.chooseFileToSave(&frame_, RSFILESAVE, QDir(frame_.saveFolder()).filePath(proposedLogName()),
                                QStringLiteral("Text (*.txt)"));
  // An empty name means nothing was chosen: nothing is written and the log stays.
  if (!fileName.isEmpty())
    saveAppLog(fileName);
}

void AppLogPage::btnDelAppLogClick() {
  AppLog->clear();
}

// Repeating the current state only repaints, because highlighter_ is null exactly while none is
// attached. It is reset after the delete so that the next switch-on makes a new one.
void AppLogPage::setHighlighterAttached(bool on) {
  if (on && !highlighter_) {
    highlighter_ = new LogHighlighter(AppLog->document());
    highlighter_->rehighlight();
  } else if (!on && highlighter_) {
    delete highlighter_;
    highlighter_ = nullptr;
  }
  AppLog->viewport()->update();
}

void AppLogPage::connectCommands() {
  connect(btnSaveApplog, &QPushButton::clicked, this, &AppLogPage::btnSaveApplogClick);
  connect(btnDelAppLog, &QPushButton::clicked, this, &AppLogPage::btnDelAppLogClick);
  connect(cbHighLight, &QCheckBox::toggled, this, &AppLogPage::setHighlighterAttached);
}

} // namespace skalorin::app
