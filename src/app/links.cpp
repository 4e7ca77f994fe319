/*
 * Opens the manual, the download and the web addresses, and compares the running version with the
 * list on the web site. The constructor wires the labels, menu items and picture, so the frame
 * must have created them, including its common settings page, before a Links is made. showTargets
 * fills the hints, and one click handler reads its address back from a hint, so it has to run
 * before that link is used. CheckVersion turns the outcome of the fetch and comparison into panel
 * text, log lines, a message and visited marks.
 */
#include "app/links.h"

#include "app/busy_cursor.h"
#include "app/desktop.h"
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
#include <QMouseEvent>
#include <QUrl>

#include <functional>

namespace skalorin::app {

namespace {

// 65,536 bytes, handed to FetchSmallDocument as the size limit next to the timeout.
constexpr qint64 VersionListMaxBytes = 64 * 1024;

// A plain label that reports a left click (the picture on the common settings page).
class ClickFilter : public QObject {
public:
  ClickFilter(QObject *parent, std::function<void()> onClick)
      : QObject(parent), onClick_(std::move(onClick)) {}
  bool eventFilter(QObject *, QEvent *event) override {
    // The type test has to come first, as the cast is valid only for a mouse event. The release
    // counts, not the press.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
      onClick_();
    return false;
  }

private:
  std::function<void()> onClick_;
};

} // namespace

Links::Links(TForm1 &frame, Desktop &desktop) : QObject(&frame), frame_(frame), desktop_(desktop) {
  setObjectName(QStringLiteral("Links"));
  connectLinks();
}

// Does not test whether the file exists. The callers need no special case for an empty result:
// QFileInfo::exists is false for an empty path, so they fall back to the web address.
QString Links::localManualPath() const {
  const QString folder = desktop_.manualFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + MANUAL;
}

void Links::showTargets() {
  const QString server = desktop_.webServer();
  frame_.lblManual->setToolTip(QFileInfo::exists(localManualPath()) ? MANUAL : server + MANUALPATH + MANUAL);
  frame_.lblUpdate->setToolTip(server + DOWNURL);
  frame_.tabCommon->lblMAVcommon->setToolTip(MAVCOMMONURL);
  // The click handler in connectLinks opens whatever this hint holds, so a different text here
  // would change the link's target too.
  frame_.tabCommon->lblGitHub->setToolTip(GITHUBURL);
}

bool Links::OpenManual() {
  const QString local = localManualPath();
  if (QFileInfo::exists(local))
    return frame_.openOrShowUrl(QUrl::fromLocalFile(local));
  return frame_.openOrShowUrl(QUrl(desktop_.webServer() + MANUALPATH + MANUAL));
}

QString Links::OpenDownload() {
  return desktop_.openUrl(QUrl(desktop_.webServer() + DOWNURL)) ? RSDOWNLOADZIP : RSNOREPOSITORY;
}

void Links::CheckVersion() {
  StatusBar *statusBar = frame_.StatusBar1;
  const BusyCursor busy;
  // Lets waiting events, such as repaints, be handled before the fetch starts.
  QCoreApplication::processEvents();
  const SmallDownload answer = FetchSmallDocument(QUrl(desktop_.webServer() + VERSIONPATH),
                                                  desktop_.versionTimeoutMs(), VersionListMaxBytes);
  if (!answer.ok) {
    frame_.log(answer.error);
    // An error containing "time", such as "Connection timed out", is shown as RSNOHOMEPAGE, any
    // other as it is. The match is case-sensitive, so "Timeout" alone would not count. The log
    // gets the original text either way.
    statusBar->setPanelText(5, answer.error.contains(QStringLiteral("time")) ? RSNOHOMEPAGE : answer.error);
    return;
  }
  // When APPVERSION gives no number, the list is compared with 0.
  const std::optional<qint64> own = model::VersionNumber(APPVERSION);
  const model::VersionListVerdict verdict =
      model::EvaluateVersionList(answer.body, APPNAMELOWER, own.value_or(0));
  switch (verdict.kind) {
  case model::VersionListVerdict::EmptyList:
    // An empty list leads to the download just as a newer version does, but leaves lblUpdate
    // unmarked.
    statusBar->setPanelText(5, OpenDownload());
    break;
  case model::VersionListVerdict::NoEntry:
    frame_.lblUpdate->setVisited();
    break;
  case model::VersionListVerdict::Newer:
    frame_.lblUpdate->setVisited();
    statusBar->setPanelText(5, OpenDownload());
    frame_.log(verdict.line);
    break;
  case model::VersionListVerdict::UpToDate:
    frame_.lblUpdate->setVisited();
    desktop_.inform(&frame_, RSLATESTVERSION + QStringLiteral("\n\n") + APPNAME + QLatin1Char('\n') +
                                 APPNAMELOWER + QStringLiteral("  ") + APPVERSION);
    frame_.log(verdict.line);
    break;
  }
  frame_.log(statusBar->panelText(5));
}

void Links::connectLinks() {
  auto manual = [this] {
    if (OpenManual())
      frame_.lblManual->setVisited();
  };
  CommonPage *common = frame_.tabCommon;
  connect(frame_.lblManual, &LinkLabel::clicked, this, manual);
  connect(frame_.mnManual, &QAction::triggered, this, manual);
  connect(frame_.lblUpdate, &LinkLabel::clicked, this, &Links::CheckVersion);
  connect(frame_.mnDownload, &QAction::triggered, this, &Links::CheckVersion);
  connect(common->lblGitHub, &LinkLabel::clicked, this, [this, common] {
    if (frame_.openOrShowUrl(QUrl(common->lblGitHub->toolTip())))
      common->lblGitHub->setVisited();
  });
  connect(common->lblMAVcommon, &LinkLabel::clicked, this, [this, common] {
    if (frame_.openOrShowUrl(QUrl(MAVCOMMONURL)))
      common->lblMAVcommon->setVisited();
  });
  connect(frame_.mnHomepage, &QAction::triggered, this,
          [this] { frame_.openOrShowUrl(QUrl(desktop_.webServer())); });
  // The picture's label is the filter's parent, so the filter is deleted with it. As the filter
  // returns false, the label still receives the click.
  common->Image4->installEventFilter(
      new ClickFilter(common->Image4, [this] { frame_.openOrShowUrl(QUrl(QTURL)); }));
}

} // namespace skalorin::app
