/*
 * Drives the main window's commands through its own buttons, actions, keys and mouse events, and
 * checks what reaches the disk, the clipboard, the log and the status bar. The fixture's desktop
 * object stands between the window and the dialogs: a test puts a function there that answers in
 * the user's place and may record what was asked. Clock and random numbers are fixed too, so
 * proposed file names can be compared as whole texts. An empty file name from a dialog means it
 * was cancelled.
 */
#include "frame_fixture.h"
#include "support/qt_print.h"

#include "app/pages/applog_page.h"
#include "app/pages/hdia_page.h"
#include "app/pages/quick_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"

#include "views/chart_layer.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <csignal>
#include <sys/resource.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

using namespace skalorin::app;
using skalorin::model::FixedClock;
using skalorin::model::SequenceRandom;

namespace {
const QDateTime FlightTime(QDate(2019, 5, 12), QTime(14, 3, 7, 250));
}

class CommandsTest : public FrameTest {
protected:
  // The clock and the random numbers are replaced after open(), so they hold for the commands a
  // test gives and not for the window's start.
  TForm1 &openWithClock() {
    TForm1 &f = open();
    desktop->fixedClock = FixedClock(FlightTime);
    // The two draws behind the random log names: 10000 is added to each, so 89998 gives 99998 and
    // 0 gives 10000.
    desktop->sequence = SequenceRandom({89998, 0});
    return f;
  }
  // The save dialog answers with fileName; its title and proposed name are kept.
  void answerSaveDialog(const QString &fileName) {
    // fileName is captured by value because the dialog asks long after this call has returned. The
    // captured this ties the answer to the running test.
    desktop->saveAnswer = [this, fileName](const QString &title, const QString &name, const QString &) {
      dialogTitle = title;
      proposedName = name;
      return fileName;
    };
  }
  // A fresh folder for each test, deleted together with its contents when the fixture ends.
  QTemporaryDir dir;
  QString dialogTitle, proposedName;
};

TEST_F(CommandsTest, ProposedLogNameFollowsTheSuffixChoice) {
  TForm1 &f = openWithClock();
  // Pairs of the chosen entry and the expected name. 1557669787 is 2019-05-12 14:03:07 in seconds
  // since 1970, read as UTC with the 250 ms dropped. Entry 3 stands twice to use both random
  // draws, so the order of the last two cases matters.
  const std::vector<std::pair<int, QString>> cases = {{0, "AppLog2019-05-12_140307.txt"},
                                                      {1, "AppLog2019-05-12.txt"},
                                                      {2, "AppLog1557669787.txt"},
                                                      {3, "AppLog99998.txt"},
                                                      {3, "AppLog10000.txt"}};
  // The name is recorded before the dialog's answer counts, so a cancelled save is enough to see
  // it and no file is written.
  answerSaveDialog(QString()); // cancelled
  for (const auto &[type, name] : cases) {
    f.tabCommon->rgTimeType->setItemIndex(type);
    f.tabAppLog->btnSaveApplog->click();
    EXPECT_EQ(QFileInfo(proposedName).fileName(), name) << type;
  }
}

TEST_F(CommandsTest, ProposedScreenshotNameNamesTheActivePage) {
  TForm1 &f = openWithClock();
  answerSaveDialog(QString()); // cancelled
  const auto proposed = [&] {
    find<QPushButton>("btnScreenshot")->click();
    return QFileInfo(proposedName).fileName();
  };
  EXPECT_EQ(proposed(), QStringLiteral("ScreenshotÜbersicht_1.png"));
  f.pcMain->setCurrentWidget(f.tabSettings);
  EXPECT_EQ(proposed(), QStringLiteral("ScreenshotKonvertierung_1.png"));
  // With the settings page in front, the name comes from its inner page, not from the outer tab.
  f.pcSettings3->setCurrentWidget(f.tabCommon);
  EXPECT_EQ(proposed(), QStringLiteral("ScreenshotDiverse_Einstellungen_1.png"));
}

// The order matters here: the log is emptied after its text is on disk. The file is UTF-8, where ä
// is the two bytes C3 A4, and the last line ends with a line feed too.
TEST_F(CommandsTest, SavingTheLogWritesItAndThenClearsIt) {
  TForm1 &f = openWithClock();
  f.AppLog->clear();
  f.log(QStringLiteral("Zeile 1"));
  f.log(QStringLiteral("Zeile ä"));
  const QString target = dir.filePath(QStringLiteral("log.txt"));
  answerSaveDialog(target);
  f.tabAppLog->btnSaveApplog->click();
  EXPECT_EQ(dialogTitle, QStringLiteral("Als Datei speichern..."));
  // No entry was chosen, so this also fixes the default suffix: the date without the time.
  EXPECT_EQ(proposedName, QDir::home().filePath("AppLog2019-05-12.txt")); // no log folder open
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("Zeile 1\nZeile \xc3\xa4\n"));
  EXPECT_EQ(f.AppLog->lineCount(), 0);
  // Success is told in the status bar alone; a line in the log would have made the count above 1.
  EXPECT_EQ(f.StatusBar1->panelText(5), QStringLiteral("AppLog gespeichert: ") + target);
}

TEST_F(CommandsTest, AFailedLogSaveKeepsTheLogAndSaysSo) {
  TForm1 &f = openWithClock();
  f.AppLog->clear();
  f.log(QStringLiteral("Zeile 1"));
  // The folder "missing" is never made, so the file can't be opened for writing.
  const QString target = dir.filePath(QStringLiteral("missing/log.txt"));
  answerSaveDialog(target);
  f.tabAppLog->btnSaveApplog->click();
  const QStringList lines = f.AppLog->lines();
  // The old line plus one new one for the error. The log line carries the number 1041 in front;
  // the status bar shows the message without it.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("Zeile 1"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("'1041: ") + target)) << lines[1].toStdString();
  EXPECT_TRUE(f.StatusBar1->panelText(5).startsWith(target));
}

// A write the system refuses (here the file-size limit, as a full disk would): the window's saves name
// the system's reason, not an unknown error.
TEST_F(CommandsTest, ASaveTheSystemRefusesNamesTheReason) {
  TForm1 &f = openWithClock();
  const struct {
    const char *what;
    QPushButton *save;
    int tag;
  } saves[] = {
      {"log", f.tabAppLog->btnSaveApplog, 1041},
      {"screenshot", find<QPushButton>("btnScreenshot"), 1042},
  };
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again without special rights.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit none = old;
  none.rlim_cur = 0;
  // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with EFBIG instead, the reason expected in the message.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  for (const auto &s : saves) {
    SCOPED_TRACE(s.what);
    const QString target = dir.filePath(QStringLiteral("out.bin"));
    answerSaveDialog(target);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    s.save->click();
    // The limit is lifted before anything is checked, so that it covers the save and nothing else
    // the process writes.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    const QString said =
        target + QStringLiteral(" nicht gespeichert: Schreiben fehlgeschlagen: ") + qt_error_string(EFBIG);
    EXPECT_EQ(f.StatusBar1->panelText(5), said);
    EXPECT_EQ(f.AppLog->lines().last(), QStringLiteral("'%1: ").arg(s.tag) + said);
    // A refused save leaves no empty or partial file behind.
    EXPECT_FALSE(QFileInfo::exists(target));
  }
  std::signal(SIGXFSZ, previous);
}

TEST_F(CommandsTest, CancelledDialogsDoNothing) {
  TForm1 &f = openWithClock();
  desktop->saveAnswer = [](const QString &, const QString &, const QString &) { return QString(); };
  // Neither button may add a line, neither a success nor an error, when its dialog is cancelled.
  const int lines = f.AppLog->lineCount();
  f.tabAppLog->btnSaveApplog->click();
  find<QPushButton>("btnScreenshot")->click();
  EXPECT_EQ(f.AppLog->lineCount(), lines);
}

TEST_F(CommandsTest, ScreenshotIsAPngOfTheWindow) {
  TForm1 &f = openWithClock();
  const QString target = dir.filePath(QStringLiteral("shot.png"));
  answerSaveDialog(target);
  QTest::mouseClick(find<QPushButton>("btnScreenshot"), Qt::LeftButton);
  EXPECT_EQ(dialogTitle, QStringLiteral("Screenshot"));
  EXPECT_EQ(proposedName, QDir::home().filePath("ScreenshotÜbersicht_1.png"));
  // The file is read back from disk: an unreadable one would give a null image, whose size can't
  // match the window's.
  const QImage image(target);
  EXPECT_EQ(image.size(), f.size());
  // The second save goes to a folder that doesn't exist and must be logged under the screenshot's
  // own number.
  answerSaveDialog(dir.filePath(QStringLiteral("missing/shot.png")));
  find<QPushButton>("btnScreenshot")->click();
  EXPECT_TRUE(f.AppLog->lines().last().startsWith(QStringLiteral("'1042: ")));
}

TEST_F(CommandsTest, AboutBoxNamesTheProgramAndItsHelpButtonOpensTheManual) {
  TForm1 &f = openWithClock();
  QSignalSpy manual(f.mnManual, &QAction::triggered);
  QString text;
  // The box is modal, so trigger() returns only after it has closed. The answer is therefore
  // queued first and runs inside the box's own event loop. The button is captured by value, since
  // the timer fires after this function has returned; text lives in the test and may be a
  // reference.
  const auto answer = [&](QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [&text, button] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->text();
      box->button(button)->click();
    });
  };
  answer(QMessageBox::Ok);
  find<QAction>("mnInfo")->trigger();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Skalorin\nskalorin  V4.9.1 - 11/2022\n\n")))
      << text.toStdString();
  // Five line feeds make six lines; the start checked above holds three of them.
  EXPECT_EQ(text.count(QLatin1Char('\n')), 5);
  EXPECT_EQ(manual.count(), 0);
  answer(QMessageBox::Help);
  find<QAction>("mnInfo")->trigger();
  // The spy still stood at 0 after Ok, so the one signal comes from the Help button.
  EXPECT_EQ(manual.count(), 1);
}

TEST_F(CommandsTest, TableCopyTakesTheSelectedCellsOrTheWholeSensorTable) {
  TForm1 &f = openWithClock();
  QTableView *grid = f.tabDetails->gridDetails;
  auto *model = new QStandardItemModel(3, 3, grid);
  // Each cell's text is its row and column, so "12" is row 1, column 2.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      model->setItem(r, c, new QStandardItem(QStringLiteral("%1%2").arg(r).arg(c)));
  grid->setModel(model);
  grid->selectionModel()->select(model->index(0, 1), QItemSelectionModel::Select);
  grid->selectionModel()->select(model->index(1, 2), QItemSelectionModel::Select);
  find<QAction>("mnCopyTab")->trigger();
  // The copy covers the rectangle around the selection, rows 0 to 1 and columns 1 to 2, with
  // unselected cells left empty. Row 0 gives "01" and an empty cell, row 1 an empty cell and "12";
  // no line feed follows the last row.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("01\t\n\t12"));
  // With this source chosen, the same two selected cells no longer matter: all nine are copied.
  f.rgQuelle->setItemIndex(3);
  find<QAction>("mnCopyTab")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("00\t01\t02\n10\t11\t12\n20\t21\t22"));
}

TEST_F(CommandsTest, HeightChartIsSavedUnderThePageCaption) {
  TForm1 &f = openWithClock();
  const QString target = dir.filePath(QStringLiteral("chart.png"));
  answerSaveDialog(target);
  f.cbxLogDir->setText(dir.path()); // the log folder, beside the flights
  find<QAction>("mnSaveAsHist")->trigger();
  EXPECT_EQ(dialogTitle, QStringLiteral("Als Bild speichern..."));
  // The proposal takes its folder from the folder box and its name from the page. The image itself
  // goes to the name the dialog answered, which is a different one.
  EXPECT_EQ(proposedName, dir.filePath("Höhenprofil_1.png"));
  EXPECT_FALSE(QImage(target).isNull());
}

TEST_F(CommandsTest, AFailedSettingsWriteIsReported) {
  TForm1 &f = openWithClock();
  // A folder where the settings file belongs: the file cannot be written.
  ASSERT_TRUE(QDir().mkpath(TForm1::settingsFileName()));
  // Closing the window is what writes the settings, so the failure shows up in a window that still
  // exists and can be read.
  f.close();
  EXPECT_TRUE(f.StatusBar1->panelText(5).startsWith(TForm1::settingsFileName()));
  EXPECT_TRUE(f.AppLog->lines().last().startsWith(QStringLiteral("'1101: ")))
      << f.AppLog->lines().last().toStdString();
  form.reset();
  // settingsFileName() is static, so the folder can be found and removed after the window is gone.
  // Left in place, it would block the settings file for later tests.
  EXPECT_TRUE(QDir(TForm1::settingsFileName()).removeRecursively());
}

TEST_F(CommandsTest, StatusDoubleClickCopiesTheMessageOrTheRange) {
  TForm1 &f = openWithClock();
  // Panels 3 and 4 hold the start and the end of the range, panel 5 the message.
  f.status(3, QStringLiteral("10:00:00"));
  f.status(4, QStringLiteral("10:05:00"));
  f.status(5, QStringLiteral("Meldung"));
  QTest::mouseDClick(f.StatusBar1->panel(5), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Meldung"));
  f.StatusBar1->Tag = 1; // a range is marked
  QTest::mouseDClick(f.StatusBar1->panel(5), Qt::LeftButton);
  // Two spaces part the range from the message. Without a marked range, the copy above held the
  // message alone.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("10:00:00 - 10:05:00  Meldung"));
}

TEST_F(CommandsTest, HighlighterAttachedExactlyWhileChecked) {
  TForm1 &f = openWithClock();
  // Looks the highlighter up afresh on each call, by object name among the document's children; a
  // kept pointer could dangle once the box is unchecked.
  const auto highlighter = [&] {
    return f.AppLog->document()->findChild<QSyntaxHighlighter *>(QStringLiteral("AppLogHighlighter"));
  };
  EXPECT_EQ(highlighter(), nullptr);
  f.tabAppLog->findChild<QCheckBox *>("cbHighLight")->setChecked(true);
  EXPECT_NE(highlighter(), nullptr);
  f.tabAppLog->findChild<QCheckBox *>("cbHighLight")->setChecked(false);
  EXPECT_EQ(highlighter(), nullptr);
}

TEST_F(CommandsTest, LoggedLinesAreThereForEveryReaderAtOnce) {
  TForm1 &f = openWithClock();
  f.AppLog->clear();
  f.log(QStringLiteral("eins"));
  f.log(QStringLiteral("zwei"));
  // No event has run: the text editor's own ways of reading see the lines as well.
  EXPECT_EQ(f.AppLog->document()->lastBlock().text(), QStringLiteral("zwei"));
  EXPECT_EQ(f.AppLog->blockCount(), 2);
  f.log(QStringLiteral("drei"));
  // A line appended directly, past log(), must still land after the lines logged before it.
  f.AppLog->appendPlainText(QStringLiteral("vier"));
  EXPECT_EQ(f.AppLog->toPlainText(), QStringLiteral("eins\nzwei\ndrei\nvier"));
  // Lines logged before a clear never come back after it.
  f.log(QStringLiteral("weg"));
  f.AppLog->clear();
  // Gives work that was queued before the clear its chance to run; the log must stay empty even
  // then.
  QApplication::processEvents();
  EXPECT_EQ(f.AppLog->lineCount(), 0);
}

TEST_F(CommandsTest, TheLogFollowsNewLinesWhileItShowsItsEnd) {
  TForm1 &f = openWithClock();
  f.pcMain->setCurrentWidget(f.tabAppLog);
  // Enough lines to overflow the view; the assertion on the maximum below makes sure there is
  // something to scroll.
  for (int i = 0; i < 500; ++i)
    f.log(QString::number(i));
  QApplication::processEvents();
  QScrollBar *bar = f.AppLog->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  // Once the user has scrolled away from the end, a new line must not pull the view back down.
  bar->setValue(0);
  f.log(QStringLiteral("neu"));
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(CommandsTest, CtrlWheelChangesTheLogFontWithinBounds) {
  TForm1 &f = openWithClock();
  const auto wheel = [&](int steps) {
    // One wheel step is an angle of 120, so a positive number of steps turns the wheel away from
    // the user.
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                  Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.AppLog->viewport(), &e);
  };
  EXPECT_EQ(f.AppLog->fontPixels(), 13);
  wheel(1);
  EXPECT_EQ(f.AppLog->fontPixels(), 14);
  wheel(-1);
  wheel(-1);
  EXPECT_EQ(f.AppLog->fontPixels(), 12);
  // From 12 pixels, 60 steps would lead to 72; the font stops at 48.
  for (int i = 0; i < 60; ++i)
    wheel(1);
  EXPECT_EQ(f.AppLog->fontPixels(), 48);
  // The view scrolls as well.
  f.pcMain->setCurrentWidget(f.tabAppLog);
  for (int i = 0; i < 300; ++i)
    f.log(QString::number(i));
  QApplication::processEvents();
  QScrollBar *bar = f.AppLog->verticalScrollBar();
  // The middle leaves room in both directions, so a movement can't be hidden by an end of the bar.
  bar->setValue(bar->maximum() / 2);
  const int before = bar->value();
  wheel(-1);
  EXPECT_EQ(f.AppLog->fontPixels(), 47);
  // Turning the wheel down makes the font smaller and also moves the view towards the end, which
  // raises the bar's value.
  EXPECT_GT(bar->value(), before);
}

TEST_F(CommandsTest, F5StartsTheSlideShowExceptForBreeze) {
  struct Case {
    const char *folder;
    bool starts;
  } cases[] = {{"FlightLog", true}, {"Breeze", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.folder);
    // Each case opens its own sample folder, as the answer to F5 depends on the data and not on
    // the page.
    TForm1 &f = open({QStringLiteral(SKALORIN_SOURCE_DIR "/samples/") + c.folder});
    f.pcMain->setCurrentWidget(f.tabAnalyze3);
    QTest::keyClick(f.pcMain, Qt::Key_F5);
    EXPECT_EQ(find<QTimer>("TimerDiashow")->isActive(), c.starts);
  }
}

TEST_F(CommandsTest, ChartPagesShortcuts) {
  TForm1 &f = openWithClock();
  f.pcMain->setCurrentWidget(f.tabHdia);
  // Emptied first, so that an image found afterwards can only come from the shortcut.
  QApplication::clipboard()->clear();
  QTest::keyClick(f.pcMain, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
  // Without the chart cursor, Ctrl and plus leave the number of analysis points alone.
  QTest::keyClick(f.pcMain, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(f.tabData->speNumPoints->value(), 20);
  f.pcMain->setCurrentWidget(f.tabAnalyze3);
  // The timer is started directly. One Escape then does two things: it stops the slide show and
  // closes the window.
  f.TimerDiashow->start();
  QTest::keyClick(f.pcMain, Qt::Key_Escape);
  EXPECT_FALSE(f.TimerDiashow->isActive());
  EXPECT_FALSE(f.isVisible());
}

TEST_F(CommandsTest, AKeyPressedInAnotherWindowIsNoShortcutHere) {
  // Escape that closes a drop-down list or a dialog is released over the main window.
  TForm1 &f = openWithClock();
  QWidget other;
  other.show();
  // The press goes to the other window and the release to this one. A release alone must do
  // nothing, while the full click further down closes the window.
  QTest::keyPress(&other, Qt::Key_Escape);
  QTest::keyRelease(f.lbFlights, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
  QTest::keyClick(f.lbFlights, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
}

// Escape closes the window from the controls that leave it alone, and only closes what takes it for
// itself: the menu bar's keyboard mode, a menu, the folder box's completion list.
TEST_F(CommandsTest, EscapeTakenByAControlOrPopUpClosesOnlyThat) {
  // One row per place the key can go: open brings the window into the state and returns the widget
  // that gets the press, and closes says whether the window itself must go.
  struct Case {
    const char *what;
    std::function<QWidget *(TForm1 &)> open; // what receives the press
    bool closes;
  };
  const Case cases[] = {
      {"folder box", [](TForm1 &f) -> QWidget * { return f.cbxLogDir->lineEdit(); }, true},
      {"flight list", [](TForm1 &f) -> QWidget * { return f.lbFlights; }, true},
      {"data point", [](TForm1 &f) -> QWidget * { return f.speDataPoint; }, true},
      {"application log",
       [](TForm1 &f) -> QWidget * {
         f.pcMain->setCurrentWidget(f.tabAppLog);
         return f.AppLog;
       },
       true},
      {"menu bar in keyboard mode",
       [](TForm1 &f) -> QWidget * {
         QTest::keyClick(&f, Qt::Key_Alt); // Alt alone moves the keys to the menu bar
         return QApplication::focusWidget();
       },
       false},
      {"menu",
       [](TForm1 &f) -> QWidget * {
         auto *menu = f.findChild<QMenu *>(QStringLiteral("PopUpMenuFlights"));
         menu->popup(f.lbFlights->mapToGlobal(QPoint(5, 5)));
         return menu;
       },
       false},
      {"completion list",
       [](TForm1 &f) -> QWidget * {
         // The temporary folder's path begins with a slash, so typing one into the empty box
         // matches it and opens the completion list.
         f.cbxLogDir->setItems({QDir::tempPath()});
         f.cbxLogDir->lineEdit()->clear();
         QTest::keyClick(f.cbxLogDir->lineEdit(), Qt::Key_Slash);
         return f.cbxLogDir->completer()->popup();
       },
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // A new window for each case, because some cases close it and others leave it in a special
    // state.
    TForm1 &f = openWithClock();
    // Keyboard focus belongs to the active window; without this, focusWidget() could return null.
    QApplication::setActiveWindow(&f);
    f.cbxLogDir->lineEdit()->setFocus();
    QWidget *target = c.open(f);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->isVisible());
    QTest::keyPress(target, Qt::Key_Escape);
    // The press may already have closed a pop-up, so the release goes to whatever has the focus by
    // then, as it would from a real keyboard, or to the window if nothing has.
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Escape);
    EXPECT_EQ(!f.isVisible(), c.closes);
    if (!c.closes)
      EXPECT_FALSE(target->isVisible() && target->isWindow());
  }
}

// The open and folder dialogs start in the log folder of the folder box, also when it lists no flight,
// never in the program's working folder.
TEST_F(CommandsTest, FileDialogsStartInTheLogFolder) {
  TForm1 &f = openWithClock();
  f.cbxLogDir->setText(dir.path());
  QStringList starts;
  // Both kinds of dialog note their start folder in one list and are then cancelled, so the
  // commands have no further effect.
  desktop->openAnswer = [&](const QString &, const QString &folder, const QString &) {
    starts << folder;
    return QString();
  };
  desktop->folderAnswer = [&](const QString &, const QString &folder) {
    starts << folder;
    return QString();
  };
  f.mnHexdump->trigger();
  QTest::mouseClick(f.tabCommon->btnSpecial, Qt::LeftButton);
  f.mnMAVlist->trigger();
  f.mnSelDirLog->trigger();
  f.mnSelDirRec->trigger();
  // Five commands, five entries: a dialog that didn't open, or opened twice, fails as well as one
  // that started elsewhere.
  EXPECT_EQ(starts, QStringList(5, dir.path()));
}

TEST_F(CommandsTest, QuickChartsShareThePageHeight) {
  TForm1 &f = openWithClock();
  f.pcMain->setCurrentWidget(f.tabAnalyze3);
  // The page gets its size when the pending layout events have run.
  QApplication::processEvents();
  const int third = f.tabAnalyze3->height() / 3;
  // Whole pixels: a page 602 high gives 200 for each chart and leaves 2 over. The lower bound
  // keeps a page without a layout from passing with heights of 0.
  EXPECT_GT(third, 50);
  EXPECT_EQ(f.tabAnalyze3->Chart3->height(), third);
  EXPECT_EQ(f.tabAnalyze3->Chart4->y(), third);
  EXPECT_EQ(f.tabAnalyze3->Chart4->width(), f.tabAnalyze3->Chart3->width());
  EXPECT_EQ(f.tabAnalyze3->Chart5->height(), third);
}

TEST_F(CommandsTest, HighlighterColoursKeyWordsStringsNumbersAndComments) {
  TForm1 &f = openWithClock();
  f.AppLog->clear();
  f.log(QStringLiteral("CAUTION 'text' 42 {note} (*more*) plain"));
  f.tabAppLog->cbHighLight->setChecked(true);
  const QTextBlock block = f.AppLog->document()->firstBlock();
  // The colours sit in the block's layout and not in the text's own character formats, so the
  // ranges there are searched for the one that covers pos, its end excluded. A default format
  // means no colour was set.
  const auto formatAt = [&](int pos) {
    for (const QTextLayout::FormatRange &r : block.layout()->formats())
      if (pos >= r.start && pos < r.start + r.length)
        return r.format;
    return QTextCharFormat();
  };
  const QString text = block.text();
  EXPECT_EQ(formatAt(text.indexOf("CAUTION")).foreground().color(), QColor(Qt::red));
  EXPECT_EQ(formatAt(text.indexOf("text")).foreground().color(), QColor(Qt::red));
  EXPECT_EQ(formatAt(text.indexOf("42")).foreground().color(), QColor(Qt::blue));
  EXPECT_EQ(formatAt(text.indexOf("note")).foreground().color(), QColor(0, 0, 0x80));
  EXPECT_EQ(formatAt(text.indexOf("note")).fontWeight(), QFont::Bold);
  EXPECT_EQ(formatAt(text.indexOf("more")).foreground().color(), QColor(0, 0, 0x80));
  // Ordinary words get no foreground brush and so keep the editor's text colour.
  EXPECT_FALSE(formatAt(text.indexOf("plain")).foreground().style() != Qt::NoBrush);
  f.tabAppLog->cbHighLight->setChecked(false);
  // Unchecking must also take away the colours already given, not just stop new ones.
  EXPECT_TRUE(f.AppLog->document()->firstBlock().layout()->formats().isEmpty());
}
