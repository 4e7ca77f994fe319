/*
 * Opens the manual, the web pages and the download through the openUrl hook, and compares the
 * program's version with a list from the server. connectLinks has to run first, as it fills
 * openUrl and showInformation if they are still empty. openOrShowUrl falls back to showing the
 * address, and its result decides whether the manual and the two labels on the common page turn
 * visited.
 */
#include "app/busy_cursor.h"
#include "app/pages/settings_pages.h"
#include "app/small_download.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/link_label.h"
#include "app/widgets/status_bar.h"
#include "model/version_check.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>

// The manual, the home page, the download and the version check.
namespace skalorin::app {

namespace {

// The size limit handed to the version list's download, 65536 bytes.
constexpr qint64 VersionListMaxBytes = 64 * 1024;

// A plain label that reports a left click (the picture on the common settings page).
class ClickFilter : public QObject {
public:
  // The parent owns the filter through QObject, so the one created in connectLinks needs no
  // delete.
  ClickFilter(QObject *parent, std::function<void()> onClick)
      : QObject(parent), onClick_(std::move(onClick)) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
      onClick_();
    // False passes the event on, so the label still handles it itself.
    return false;
  }

private:
  std::function<void()> onClick_;
};

} // namespace

QString TForm1::localManualPath() {
  const QString folder = manualFolder.isEmpty() ? QCoreApplication::applicationDirPath() : manualFolder;
  return folder + QLatin1Char('/') + MANUAL;
}

bool TForm1::openOrShowUrl(const QUrl &url) {
  if (openUrl(url))
    return true;
  // A local file is shown as a plain path instead of a file URL.
  const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString();
  status(5, address);
  log(address);
  return false;
}

// A manual on disk wins over the one on the server.
bool TForm1::OpenManual() {
  const QString local = localManualPath();
  if (QFileInfo::exists(local))
    return openOrShowUrl(QUrl::fromLocalFile(local));
  return openOrShowUrl(QUrl(webServer + MANUALPATH + MANUAL));
}

// Returns the text for the outcome and displays nothing; CheckVersion puts it into panel 5.
QString TForm1::OpenDownload() {
  return openUrl(QUrl(webServer + DOWNURL)) ? RSDOWNLOADZIP : RSNOREPOSITORY;
}

void TForm1::CheckVersion() {
  const BusyCursor busy;
  QCoreApplication::processEvents();
  const SmallDownload answer =
      FetchSmallDocument(QUrl(webServer + VERSIONPATH), versionTimeoutMs, VersionListMaxBytes);
  if (!answer.ok) {
    log(answer.error);
    // An error that mentions "time" is shown as RSNOHOMEPAGE; the log line above keeps the
    // original wording.
    StatusBar1->setPanelText(5, answer.error.contains(QStringLiteral("time")) ? RSNOHOMEPAGE : answer.error);
    return;
  }
  const std::optional<qint64> own = model::VersionNumber(APPVERSION);
  // An own version that cannot be read as a number is compared as 0.
  const model::VersionListVerdict verdict =
      model::EvaluateVersionList(answer.body, APPNAMELOWER, own.value_or(0));
  switch (verdict.kind) {
  case model::VersionListVerdict::EmptyList:
    // An empty list still leads to the download, but lblUpdate is not marked as visited.
    StatusBar1->setPanelText(5, OpenDownload());
    break;
  case model::VersionListVerdict::NoEntry:
    lblUpdate->setVisited();
    break;
  case model::VersionListVerdict::Newer:
    lblUpdate->setVisited();
    StatusBar1->setPanelText(5, OpenDownload());
    log(verdict.line);
    break;
  case model::VersionListVerdict::UpToDate:
    lblUpdate->setVisited();
    showInformation(RSLATESTVERSION + QStringLiteral("\n\n") + APPNAME + QLatin1Char('\n') + APPNAMELOWER +
                    QStringLiteral("  ") + APPVERSION);
    log(verdict.line);
    break;
  }
  log(StatusBar1->panelText(5));
}

void TForm1::connectLinks() {
  // Only an empty hook is filled, so a function set before this call stays in use.
  if (!openUrl)
    openUrl = [this](const QUrl &url) { return desktop().openUrl(url); };
  if (!showInformation)
    showInformation = [this](const QString &text) {
      QMessageBox box(QMessageBox::Information, APPNAME, text, QMessageBox::Ok, this);
      box.setObjectName(QStringLiteral("VersionBox"));
      box.exec();
    };
  auto manual = [this] {
    if (OpenManual())
      lblManual->setVisited();
  };
  connect(lblManual, &LinkLabel::clicked, this, manual);
  connect(mnManual, &QAction::triggered, this, manual);
  connect(lblUpdate, &LinkLabel::clicked, this, &TForm1::CheckVersion);
  connect(mnDownload, &QAction::triggered, this, &TForm1::CheckVersion);
  // The label's tool tip doubles as the address to open.
  connect(tabCommon->lblGitHub, &LinkLabel::clicked, this, [this] {
    if (openOrShowUrl(QUrl(tabCommon->lblGitHub->toolTip())))
      tabCommon->lblGitHub->setVisited();
  });
  connect(tabCommon->lblMAVcommon, &LinkLabel::clicked, this, [this] {
    if (openOrShowUrl(QUrl(MAVCOMMONURL)))
      tabCommon->lblMAVcommon->setVisited();
  });
  connect(mnHomepage, &QAction::triggered, this, [this] { openOrShowUrl(QUrl(webServer)); });
  tabCommon->Image4->installEventFilter(
      new ClickFilter(tabCommon->Image4, [this] { openOrShowUrl(QUrl(QTURL)); }));
}

} // namespace skalorin::app
