#include "app/app_log.h"
#include "app/pages/applog_page.h"
#include "app/pages/hdia_page.h"
#include "app/pages/quick_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "app/widgets/table_cells.h"
#include "flightlog/dialog_folder.h"
#include "flightlog/log_files.h"
#include "model/atomic_file.h"
#include "model/sk_common.h"

#include "views/chart_layer.h"
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <QListWidget>
#include <QMenu>
#include <QTimer>

// The status bar and the window-level commands: screenshot, copy, the about box, opening links,
// the key preview.
namespace skalorin::app {

namespace {

QByteArray pngBytes(const QPixmap &pixmap) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  pixmap.save(&buffer, "PNG");
  return bytes;
}

} // namespace

void TForm1::StatusToClipboard() {
  const QString text = StatusBar1->Tag <= 0
                           ? StatusBar1->panelText(5)
                           : StatusBar1->panelText(3) + QStringLiteral(" - ") + StatusBar1->panelText(4) +
                                 QStringLiteral("  ") + StatusBar1->panelText(5);
  QApplication::clipboard()->setText(text);
}

bool TForm1::openOrShowUrl(const QUrl &url) {
  if (desktop().openUrl(url))
    return true;
  const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString();
  status(5, address);
  log(address);
  return false;
}

void TForm1::openInFileBrowser(const QString &folder) {
  openOrShowUrl(QUrl::fromLocalFile(flightlog::WithDelimiter(folder)));
}

QString TForm1::saveFolder() const {
  QStringList folders{cbxLogDir->text()};
  if (!OpenDialog1FileName.isEmpty())
    folders << QFileInfo(OpenDialog1FileName).path();
  return flightlog::DialogFolder(folders);
}

QString TForm1::proposedScreenshotName() const {
  QString pageCaption = APPNAME;
  if (pcMain->currentIndex() >= 0)
    pageCaption = pcMain->currentWidget() == tabSettings ? pcSettings3->tabText(pcSettings3->currentIndex())
                                                         : pcMain->tabText(pcMain->currentIndex());
  return sk_common::CleanDN(RSSCREENSHOT + pageCaption + QStringLiteral("_1.png"));
}

bool TForm1::ScreenToBild(const QString &fileName) {
  AppLog->flush(); // the picture shows the log as it is now
  QString error;
  if (!model::WriteFileAtomic(fileName, pngBytes(grab()), &error)) {
    logError(1042, fileName + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
    return false;
  }
  return true;
}

void TForm1::btnScreenshotClick() {
  // The caption's accelerator mark is no part of a window title.
  const QString title = QString(RSSCREENSHOT).remove(QLatin1Char('&'));
  const QString fileName = desktop().chooseFileToSave(
      this, title, QDir(saveFolder()).filePath(proposedScreenshotName()), QStringLiteral("PNG (*.png)"));
  if (!fileName.isEmpty())
    ScreenToBild(fileName);
}

void TForm1::mnCopyTabClick() {
  // The selected cells, or the whole table for the sensor file.
  copyDetailsCells(rgQuelle->itemIndex() == 3);
}

void TForm1::copyDetailsCells(bool wholeTable) {
  if (const std::optional<QString> text = CellsText(*tabDetails->gridDetails, wholeTable))
    QApplication::clipboard()->setText(*text);
}

void TForm1::mnInfoClick() {
  QMessageBox box(QMessageBox::Information, APPNAME,
                  APPNAME + QLatin1Char('\n') + APPNAMELOWER + QStringLiteral("  ") + APPVERSION +
                      QStringLiteral("\n\n") + ABOUTMAKER + QLatin1Char('\n') + ABOUTWEB + QLatin1Char('\n') +
                      ABOUTMAIL,
                  QMessageBox::Ok | QMessageBox::Help, this);
  box.setObjectName(QStringLiteral("AboutBox"));
  if (box.exec() == QMessageBox::Help)
    mnManual->trigger();
}

void TForm1::mouseDoubleClickEvent(QMouseEvent *event) {
  QMainWindow::mouseDoubleClickEvent(event);
  mnInfoClick();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
  // Key preview: every key stroke inside this window reaches FormKeyUp on its release, before the
  // focused control handles it.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto *widget = qobject_cast<QWidget *>(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    if (widget && widget->window() == this && !key->isAutoRepeat()) {
      if (event->type() == QEvent::KeyPress) {
        // An Escape that a control takes for itself (the menu bar leaving its keyboard mode, an
        // editor or a list closing) never reaches the window; only one that reaches it is the
        // window's shortcut. Pop-ups are windows of their own: their keys are never counted here.
        if (key->key() != Qt::Key_Escape || watched == this)
          keysPressedHere_.insert(key->key());
      } else if (keysPressedHere_.remove(key->key())) {
        // Counted once: an event nobody accepts travels on to the parents, and the release of a key
        // pressed elsewhere (Escape closing a drop-down list or a dialog) is no key stroke here.
        FormKeyUp(key->key(), key->modifiers());
      }
      return false;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (QApplication::focusWidget() == tabDetails->gridDetails) {
    tabDetails->gridDetailsKeyUp(key, modifiers); // Escape there reloads the table and leaves the window open
    return;
  }
  if (pcMain->currentWidget() == tabHdia)
    tabHdia->keyUp(key, modifiers);
  if (pcMain->currentWidget() == tabAnalyze3)
    tabAnalyze3->keyUp(key, modifiers);
  if (key == Qt::Key_Escape)
    close();
}

void TForm1::connectFrame() {
  qApp->installEventFilter(this);
  connect(StatusBar1, &StatusBar::doubleClicked, this, &TForm1::StatusToClipboard);
  connect(btnClose, &QPushButton::clicked, this, &TForm1::close);
  connect(mnClose, &QAction::triggered, this, &TForm1::close);
  connect(btnScreenshot, &QPushButton::clicked, this, &TForm1::btnScreenshotClick);
  connect(mnMainScreenshot, &QAction::triggered, this, &TForm1::btnScreenshotClick);
  connect(mnCopyTab, &QAction::triggered, this, &TForm1::mnCopyTabClick);
  connect(mnInfo, &QAction::triggered, this, &TForm1::mnInfoClick);
  connect(tabHdia->Chart1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &pos) { PopupMenuHist->popup(tabHdia->Chart1->mapToGlobal(pos)); });
  for (views::TimeChart *chart : {tabAnalyze3->Chart3, tabAnalyze3->Chart4, tabAnalyze3->Chart5})
    connect(chart, &QWidget::customContextMenuRequested, this,
            [this, chart](const QPoint &pos) { PopupMenuProfile->popup(chart->mapToGlobal(pos)); });
  connect(lbFlights, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &pos) { PopUpMenuFlights->popup(lbFlights->mapToGlobal(pos)); });
  connect(pcSettings3, &QTabWidget::currentChanged, this, &TForm1::EnableMultiSelect);
  connect(pcMain, &QTabWidget::currentChanged, this, &TForm1::EnableMultiSelect);
}

} // namespace skalorin::app
