/*
 * Checks the window's links and its version check against a scripted desktop and a small HTTP
 * server on the local machine. openWithOpener makes the window and records each address it asks to
 * open; a version test then points desktop->server at a TinyServer and triggers a label or menu
 * item. The version request travels over a real socket, while a download that follows only reaches
 * the recorder. Results are read from panel 5, the log, the label colours and the recorded lists.
 * The server address is set after the window is opened, because each open() makes a new desktop.
 */
#include "frame_fixture.h"

#include "app/pages/settings_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/link_label.h"
#include "app/widgets/status_bar.h"

#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace skalorin::app;

namespace {

// A local web server for the version check: answers every request with one canned reply, or never
// answers when the reply is empty.
class TinyServer {
public:
  // Works by signals in the test's own thread, so it answers only while an event loop runs. The
  // version check therefore has to process events while it waits for the reply.
  explicit TinyServer(QByteArray reply) : reply_(std::move(reply)) {
    // No port is given, so the system picks a free one and base() reads it back.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket *socket = server_.nextPendingConnection();
      // The socket belongs to server_, which deletes it at the latest when the server goes. Using
      // it as the context ends this connection with it.
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        // A request may arrive in several pieces, so they are gathered until the blank line that
        // ends the headers. Answering earlier could leave the recorded request incomplete.
        request += socket->readAll();
        if (!request.contains("\r\n\r\n") || reply_.isEmpty())
          return;
        socket->write(reply_);
        // Closes only after the pending bytes are written, so the reply is not cut short.
        socket->disconnectFromHost();
      });
    });
  }
  // Has no slash at the end, because callers append paths that begin with one.
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  QByteArray request;

private:
  QTcpServer server_;
  QByteArray reply_;
};

// The length is counted in bytes: "skalorin,4.9.2" with its newline gives 15. ok("") is still a
// full answer with length 0, unlike an empty reply given to TinyServer, which sends nothing at
// all.
QByteArray ok(const QByteArray &body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

class LinksTest : public FrameTest {
protected:
  // The desktop opens every address (or none) and records them in `opened`; its information boxes
  // are recorded in `informed`.
  TForm1 &openWithOpener(bool opens = true, const std::function<void(FakeDesktop &)> &setUp = {}) {
    // The window comes first, because desktop is null until open() has run.
    TForm1 &f = open({}, setUp);
    // The address is recorded before the result is returned, so `opened` also lists addresses that
    // the desktop reports as not opened.
    desktop->urlAnswer = [this, opens](const QUrl &url) {
      opened << url;
      return opens;
    };
    return f;
  }
  // The web site as the desktop names it.
  QString server() const { return desktop->server; }
  // Belongs to the fixture, not to the window, so it keeps its entries when a test opens another
  // window.
  QList<QUrl> opened;
};

} // namespace

TEST_F(LinksTest, VersionCheckAgainstTheServersAnswers) {
  // The same version, 4.9.1, brings up the box; 4.9.2 or an empty list opens the download; an HTTP
  // error shows its reason phrase and does neither. The first reply puts another name ahead, so
  // the right line has to be found by name.
  struct Case {
    QByteArray reply;
    QString status;     // status panel 5 afterwards
    bool download;      // the download was opened
    bool upToDateBox;   // the up-to-date box was shown
    QString loggedLine; // a line the log must hold ("" for none)
  } cases[] = {
      {ok("tool,1.0\nskalorin,4.9.1,mac\n"), QString(), false, true, "skalorin,4.9.1,mac"},
      {ok("skalorin,4.9.2\n"), "Download ZIP Datei...", true, false, "skalorin,4.9.2"},
      {ok(""), "Download ZIP Datei...", true, false, "Download ZIP Datei..."},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "Not Found", false, false,
       "Not Found"},
  };
  for (const Case &c : cases) {
    TinyServer server(c.reply);
    TForm1 &f = openWithOpener();
    desktop->server = server.base();
    f.StatusBar1->setPanelText(5, QString());
    // Emitting the signal stands for a click. The checks follow at once, so the whole exchange
    // must be over when this returns.
    emit f.lblUpdate->clicked();
    SCOPED_TRACE(c.reply.toStdString());
    EXPECT_TRUE(server.request.startsWith("GET /v HTTP/1.1"));
    EXPECT_TRUE(f.StatusBar1->panelText(5).contains(c.status)) << f.StatusBar1->panelText(5).toStdString();
    EXPECT_EQ(!opened.isEmpty(), c.download);
    if (c.download)
      EXPECT_EQ(opened.first(), QUrl(server.base() + QStringLiteral("/downloads/skalorin_MAC-Deutsch.zip")));
    // The boxes are recorded by the fake desktop, which is new for each case, so this count starts
    // at zero. `opened` has to be emptied by hand at the end of the loop.
    EXPECT_EQ(desktop->informed.size(), c.upToDateBox ? 1 : 0);
    if (c.upToDateBox)
      EXPECT_EQ(
          desktop->informed.first(),
          QStringLiteral("Du hast bereits die neueste Version.\n\nSkalorin\nskalorin  V4.9.1 - 11/2022"));
    // Kept in one local list so that begin() and end() belong to the same list.
    const QStringList lines = f.AppLog->lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString &line) { return line.contains(c.loggedLine); }));
    opened.clear();
  }
}

// The server's reason phrase reaches the log and the status bar capped and without control characters.
TEST_F(LinksTest, VersionCheckShowsAHostileReasonPhraseTamed) {
  // Only the control characters go, while the printable rest of each sequence stays. "Nope", ESC,
  // "[2J", ESC, "[31m", BEL and the letters thus become "Nope[2J[31mAAA...", and of the 20000
  // letters at most 200 characters are shown in all.
  TinyServer server("HTTP/1.1 404 Nope\x1b[2J\x1b[31m\x07" + QByteArray(20000, 'A') +
                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  TForm1 &f = openWithOpener();
  desktop->server = server.base();
  emit f.lblUpdate->clicked();
  const QString panel = f.StatusBar1->panelText(5);
  const QString logged = f.AppLog->lines().last();
  for (const QString &shown : {panel, logged}) {
    EXPECT_TRUE(shown.contains(QStringLiteral("Nope[2J[31mAAA"))) << shown.toStdString();
    EXPECT_LE(shown.size(), 200);
    EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](QChar c) { return !c.isPrint(); }));
  }
}

TEST_F(LinksTest, VersionCheckGivesUpAfterItsTimeLimitAndTheWindowWorksOn) {
  // The braces matter: with round brackets this line would declare a function instead of an
  // object. The server accepts the connection and stays silent, so it is the time limit that ends
  // the wait, not a refused connection.
  TinyServer silent{QByteArray()};
  TForm1 &f = openWithOpener();
  desktop->server = silent.base();
  desktop->versionTimeout = 300;
  f.mnDownload->trigger();
  EXPECT_EQ(f.StatusBar1->panelText(5), QStringLiteral("Homepage nicht erreichbar, versuche es später"));
  EXPECT_TRUE(f.AppLog->lines().last().contains(QStringLiteral("timed out")));
  EXPECT_TRUE(opened.isEmpty());
  // A cursor override applies to the whole application until it is restored, so one left behind
  // after the time limit would stay on every window.
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(LinksTest, VersionListLargerThanItsCapIsRefused) {
  // The list is 70 * 1024 + 15 = 71695 bytes long and starts with a higher version. Had it been
  // accepted, the download would have opened, so an empty `opened` shows that the whole answer was
  // dropped.
  TinyServer server(ok("skalorin,9.9.9\n" + QByteArray(70 * 1024, 'x')));
  TForm1 &f = openWithOpener();
  desktop->server = server.base();
  emit f.lblUpdate->clicked();
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_TRUE(f.StatusBar1->panelText(5).startsWith(QStringLiteral("Answer larger than")));
}

TEST_F(LinksTest, LinkLabelsOpenTheirTargetsAndTurnPurple) {
  TForm1 &f = openWithOpener();
  const QColor purple(0x80, 0x00, 0x80);
  f.tabCommon->lblGitHub->clicked();
  // The label's tool tip is also its target, so the two are compared without repeating the address
  // here.
  EXPECT_EQ(opened.last(), QUrl(f.tabCommon->lblGitHub->toolTip()));
  EXPECT_EQ(f.tabCommon->lblGitHub->palette().color(QPalette::WindowText), purple);
  f.tabCommon->lblMAVcommon->clicked();
  EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://mavlink.io/en/messages/common.html")));
  f.lblManual->clicked();
  EXPECT_EQ(opened.last(), QUrl(server() + QStringLiteral("/pdf/Skalorin.pdf")));
  EXPECT_EQ(f.lblManual->palette().color(QPalette::WindowText), purple);
  f.mnHomepage->trigger();
  EXPECT_EQ(opened.last(), QUrl(server()));
  QTest::mouseClick(f.tabCommon->Image4, Qt::LeftButton);
  EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://www.qt.io")));
}

TEST_F(LinksTest, ALinkThatDoesNotOpenKeepsItsColourAndTheDownloadSaysSo) {
  // With false the desktop still records each address but reports that nothing opened, which is
  // what must keep the label navy.
  TForm1 &f = openWithOpener(false);
  const QColor navy(0x00, 0x00, 0x80);
  f.mnManual->trigger();
  EXPECT_EQ(f.lblManual->palette().color(QPalette::WindowText), navy);
  // An empty version list opens the download.
  TinyServer server(ok(""));
  desktop->server = server.base();
  f.mnDownload->trigger();
  EXPECT_EQ(opened.last(), QUrl(server.base() + QStringLiteral("/downloads/skalorin_MAC-Deutsch.zip")));
  EXPECT_EQ(f.StatusBar1->panelText(5), QStringLiteral("Repository nicht vorhanden"));
}

// Without a browser or file manager, each link and the folder command show their address in panel 5
// (a double click there copies it) and write it to the log.
TEST_F(LinksTest, ALinkWithNothingToOpenItShowsItsAddress) {
  TForm1 &f = openWithOpener(false);
  QTemporaryDir folder;
  // The folder command takes its folder from this box, so it has to be filled before the cases
  // run. The expected address ends in a slash although folder.path() does not.
  f.cbxLogDir->setText(folder.path());
  const struct {
    const char *what;
    std::function<void()> click;
    QString address;
  } cases[] = {
      {"manual", [&] { f.mnManual->trigger(); }, server() + "/pdf/Skalorin.pdf"},
      {"manual label", [&] { f.lblManual->clicked(); }, server() + "/pdf/Skalorin.pdf"},
      {"homepage", [&] { f.mnHomepage->trigger(); }, server()},
      {"repository", [&] { f.tabCommon->lblGitHub->clicked(); }, f.tabCommon->lblGitHub->toolTip()},
      {"message set", [&] { f.tabCommon->lblMAVcommon->clicked(); },
       "https://mavlink.io/en/messages/common.html"},
      {"Qt picture", [&] { QTest::mouseClick(f.tabCommon->Image4, Qt::LeftButton); }, "https://www.qt.io"},
      {"log folder", [&] { f.mnExploreLog->trigger(); }, folder.path() + '/'},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied before each click, because the first two cases expect the same address and a text
    // left by one would let the other pass.
    f.StatusBar1->setPanelText(5, QString());
    c.click();
    EXPECT_EQ(f.StatusBar1->panelText(5), c.address);
    EXPECT_EQ(f.AppLog->lines().last(), c.address);
  }
}

TEST_F(LinksTest, LabelTurnsBoldWhileTheMouseIsOverIt) {
  TForm1 &f = openWithOpener();
  LinkLabel *label = f.tabCommon->lblGitHub;
  // Sent straight to the label, so the test does not depend on where the real mouse pointer is.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(label, &enter);
  EXPECT_TRUE(label->font().bold());
  EXPECT_TRUE(label->font().underline());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(label, &leave);
  EXPECT_FALSE(label->font().bold());
}

TEST_F(LinksTest, ALocalManualOpensInPlaceOfTheWebAddress) {
  QTemporaryDir folder;
  // An empty file is enough: the test needs it to exist under this name and never reads it.
  QFile manual(folder.filePath(QStringLiteral("Skalorin.pdf")));
  ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
  manual.close();
  // The folder is scripted through setUp because the window looks for the manual while it is being
  // made; set after open(), it would come too late.
  TForm1 &f = openWithOpener(true, [&](FakeDesktop &d) { d.manual = folder.path(); });
  EXPECT_EQ(f.lblManual->toolTip(), QStringLiteral("Skalorin.pdf"));
  f.lblManual->clicked();
  f.mnManual->trigger();
  const QUrl local = QUrl::fromLocalFile(manual.fileName());
  // The label and the menu item must both lead to the local file, so the same address is expected
  // twice and no web address in between.
  EXPECT_EQ(opened, (QList<QUrl>{local, local}));
  EXPECT_EQ(f.lblManual->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
}
