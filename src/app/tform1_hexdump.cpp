/*
 * Dumps a chosen file as hex into the application log, one block per call. HexHeader prepares a
 * new file and sets speBlockNum to 1; HexAusgabe prints the block chosen there and moves the
 * number on. They share btnShowHexTag: 0 makes the next button click ask for a file, a value above
 * 1 is the block size in bytes.
 */
#include "app/app_log.h"
#include "app/busy_cursor.h"
#include "app/pages/applog_page.h"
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
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

// The hex dump of any file, block by block, into the application log.
namespace skalorin::app {

namespace {
// Asks for the file to dump; empty when the user cancelled.
QString chooseHexFile(TForm1 &form) {
  const QString file = form.desktop().chooseFileToOpen(
      &form, CAPSELECTFOR + CAPHEXDUMP + QStringLiteral("..."),
      flightlog::DialogFolder({form.OpenDialog1InitialDir, form.cbxLogDir->text()}), QString());
  // A cancelled dialog keeps the earlier name, so a dump in progress can go on.
  if (!file.isEmpty())
    form.OpenDialog1FileName = file;
  return file;
}
} // namespace

void TForm1::HexHeader(const QString &fileName) {
  pcMain->setCurrentWidget(tabAppLog);
  AppLog->clear();
  const qint64 size = QFileInfo(fileName).size();
  // Fixed once per file, so a later change of rgBlockSize cannot shift the offsets of the
  // remaining blocks.
  btnShowHexTag = mavlink::HexBlockSize(tabCommon->rgBlockSize->itemIndex());
  const qint64 blocks = mavlink::HexBlockCount(size, btnShowHexTag);
  SpinEdit *block = tabAppLog->speBlockNum;
  // The spin box counts in int, so a larger block count is capped at INT_MAX.
  block->setMaximum(int(qMin<qint64>(blocks, INT_MAX)));
  block->setValue(1);
  log(QString());
  StatusBar1->setPanelText(0, QString::number(size));
  StatusBar1->setPanelText(1, QString::number(blocks));
  StatusBar1->setPanelText(5, CAPHEXDUMP + QStringLiteral(": ") + QFileInfo(fileName).fileName());
  log(StatusBar1->panelText(5));
  log(RSFILESIZE + QStringLiteral(": ") + StatusBar1->panelText(0) + QStringLiteral(" bytes = ") +
      StatusBar1->panelText(1) + QStringLiteral(" blocks"));
  log(QString());
}

void TForm1::HexAusgabe(const QString &fileName) {
  const BusyCursor busy;
  SpinEdit *spin = tabAppLog->speBlockNum;
  const int block = spin->value();
  const int blockSize = btnShowHexTag;
  const std::optional<QByteArray> bytes = mavlink::ReadHexBlock(fileName, block, blockSize);
  if (!bytes) {
    btnShowHexTag = 0;
    StatusBar1->setPanelText(5, CAPHEXDUMP + QStringLiteral(": ") + fileName + QStringLiteral(" ?"));
    log(StatusBar1->panelText(5));
    return;
  }
  // Remembered before the new lines are added, so the view can scroll to the start of this block.
  const int top = AppLog->lineCount();
  for (const QString &line : mavlink::HexBlockTitle(block))
    log(line);
  // The offset is that of the block's first byte: block 3 at 512 bytes starts at 1024. The qint64
  // factor keeps the product from overflowing int in large files.
  for (const QString &line : mavlink::HexBlockLines(*bytes, qint64(block - 1) * blockSize))
    log(line);
  log(QString());
  // The lines must be in the view before the scroll position is set.
  AppLog->flush();
  AppLog->verticalScrollBar()->setValue(top);
  if (block == spin->maximum())
    btnShowHexTag = 0; // the next click asks for a new file
  spin->setValue(block + 1);
}

void TForm1::mnHexdumpClick() {
  const QString file = chooseHexFile(*this);
  if (file.isEmpty())
    return;
  HexHeader(file);
  HexAusgabe(file);
}

// After mnHexdumpClick has shown block 1, this button continues with block 2 of the same file,
// because both share the tag and the file name.
void TForm1::btnShowHexClick() {
  if (btnShowHexTag == 0) {
    const QString file = chooseHexFile(*this);
    if (file.isEmpty())
      return;
    HexHeader(file);
  }
  if (btnShowHexTag > 1)
    HexAusgabe(OpenDialog1FileName);
}

void TForm1::connectSensorTools() {
  connect(mnHexdump, &QAction::triggered, this, &TForm1::mnHexdumpClick);
  connect(tabAppLog->btnShowHex, &QPushButton::clicked, this, &TForm1::btnShowHexClick);
  seams.FirmwareLesen = [this] { FirmwareLesen(); };
  seams.PlatformLesen = [this] { PlatformLesen(); };
  setUpFirmwareTable();
}

} // namespace skalorin::app
