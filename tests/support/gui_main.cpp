#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// Takes every web address or document a test would open, so that no test starts a browser or viewer.
class SwallowUrls : public QObject {
  Q_OBJECT
public slots:
  void open(const QUrl &) {}
};
} // namespace

// GUI tests run on the offscreen platform with an empty home folder, so that no settings file of
// the developer's leaks into a test.
int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  SwallowUrls swallow;
  for (const char *scheme : {"http", "https", "file"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &swallow, "open");
  const int result = RUN_ALL_TESTS();
  for (const char *scheme : {"http", "https", "file"})
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  return result;
}

#include "gui_main.moc"
