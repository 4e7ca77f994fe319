#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// GUI tests run on the offscreen platform with an empty home folder, so that no settings file of
// the developer's leaks into a test.
int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
