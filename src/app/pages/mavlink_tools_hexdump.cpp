/*
 * Dumps a file as hex text into the application log, one block per click. HexHeader starts a file
 * by storing its block size in btnShowHexTag and setting the block spinner to 1; HexAusgabe writes
 * the block the spinner shows and moves it on. The tag carries the state between clicks: 0 makes
 * the button ask for a file, and it returns to 0 after the last block or a failed read.
 */
#include "app/app_log.h"
#include "app/busy_cursor.h"
#include "app/desktop.h"
#include "app/pages/applog_page.h"
#include "app/pages/mavlink_tools.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "flightlog/dialog_folder.h"
#include "mavlink/hex_dump.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

// The hex dump of any file, block by block, into the application log.
namespace skalorin::app {

// Cancelling leaves the remembered name untouched, so a dump in progress can go on with its own
// file.
QString MavlinkTools::chooseHexFile() {
  const QString file = desktop_.chooseFileToOpen(
      &frame_, CAPSELECTFOR + CAPHEXDUMP + QStringLiteral("..."),
      flightlog::DialogFolder({frame_.OpenDialog1InitialDir, frame_.cbxLogDir->text()}), QString());
  if (!file.isEmpty())
    frame_.OpenDialog1FileName = file;
  return file;
}

void MavlinkTools::HexHeader(const QString &fileName) {
  frame_.pcMain->setCurrentWidget(frame_.tabAppLog);
  frame_.AppLog->clear();
  const qint64 size = QFileInfo(fileName).size();
  // Must be set before HexAusgabe runs, which takes its block size from here.
  btnShowHexTag = mavlink::HexBlockSize(frame_.tabCommon->rgBlockSize->itemIndex());
  const qint64 blocks = mavlink::HexBlockCount(size, btnShowHexTag);
  SpinEdit *block = frame_.tabAppLog->speBlockNum;
  // The spinner takes an int, so a larger block count is capped at INT_MAX instead of wrapping.
  block->setMaximum(int(qMin<qint64>(blocks, INT_MAX)));
  block->setValue(1);
  frame_.log(QString());
  frame_.StatusBar1->setPanelText(0, QString::number(size));
  frame_.StatusBar1->setPanelText(1, QString::number(blocks));
  frame_.StatusBar1->setPanelText(5, CAPHEXDUMP + QStringLiteral(": ") + QFileInfo(fileName).fileName());
  frame_.log(frame_.StatusBar1->panelText(5));
  frame_.log(RSFILESIZE + QStringLiteral(": ") + frame_.StatusBar1->panelText(0) +
             QStringLiteral(" bytes = ") + frame_.StatusBar1->panelText(1) + QStringLiteral(" blocks"));
  frame_.log(QString());
}

void MavlinkTools::HexAusgabe(const QString &fileName) {
  const BusyCursor busy;
  SpinEdit *spin = frame_.tabAppLog->speBlockNum;
  // The number is read at every click, so the user can jump to another block by changing the
  // spinner.
  const int block = spin->value();
  const int blockSize = btnShowHexTag;
  const std::optional<QByteArray> bytes = mavlink::ReadHexBlock(fileName, block, blockSize);
  // The tag goes back to 0, so the next click offers a new file instead of repeating the failed
  // read.
  if (!bytes) {
    btnShowHexTag = 0;
    frame_.StatusBar1->setPanelText(5, CAPHEXDUMP + QStringLiteral(": ") + fileName + QStringLiteral(" ?"));
    frame_.log(frame_.StatusBar1->panelText(5));
    return;
  }
  // Taken before the block is added, so the view can be scrolled to the block's title rather than
  // its end.
  const int top = frame_.AppLog->lineCount();
  for (const QString &line : mavlink::HexBlockTitle(block))
    frame_.log(line);
  // Blocks count from 1: block 3 of 512 bytes starts at offset 2 * 512 = 1024. The qint64 cast
  // comes before the product, which could overflow an int in a large file.
  for (const QString &line : mavlink::HexBlockLines(*bytes, qint64(block - 1) * blockSize))
    frame_.log(line);
  frame_.log(QString());
  frame_.AppLog->flush();
  frame_.AppLog->verticalScrollBar()->setValue(top);
  // Compares the block just written, before the spinner moves: with a maximum of 4, block 3 leads
  // on to 4, and block 4 ends the file.
  if (block == spin->maximum())
    btnShowHexTag = 0; // the next click asks for a new file
  spin->setValue(block + 1);
}

void MavlinkTools::mnHexdumpClick() {
  // The menu command asks for a file even in the middle of a dump and starts it at block 1.
  const QString file = chooseHexFile();
  if (file.isEmpty())
    return;
  HexHeader(file);
  HexAusgabe(file);
}

void MavlinkTools::btnShowHexClick() {
  if (btnShowHexTag == 0) {
    const QString file = chooseHexFile();
    if (file.isEmpty())
      return;
    HexHeader(file);
  }
  // Reached on the first click with the size HexHeader has just set, on later clicks with the size
  // kept since then.
  if (btnShowHexTag > 1)
    HexAusgabe(frame_.OpenDialog1FileName);
}

} // namespace skalorin::app
