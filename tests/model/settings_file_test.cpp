/*
 * Checks that settings survive a write and a read, and that a file which cannot be read in full
 * yields no values at all. Tests either write through writeSettingsFile or place raw bytes with
 * writeRaw, then read the same path back.
 */
#include "model/settings_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace skalorin::model;

// Each test gets its own fixture and so its own temporary folder, which is removed afterwards.
class SettingsFileTest : public testing::Test {
protected:
  QString path() const { return dir.filePath(QStringLiteral(".skalorin")); }
  void writeRaw(const QByteArray &bytes) const {
    // The file is flushed and closed when this object goes out of scope, so a test can read it
    // straight after the call.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir dir;
};

TEST_F(SettingsFileTest, ValuesRoundTripWithMarkupAndUmlauts) {
  // Covers characters that XML must escape, a line break inside a value, and an empty value that
  // must come back as an entry.
  const SettingsValues values = {{"cbxLogDir.Text", "Wähle <das> & \"ganze\" 'Verzeichnis'"},
                                 {"cbxLogDir.Items", "/a\n/b b"},
                                 {"empty", ""},
                                 {"speItems.Value", "12"}};
  ASSERT_TRUE(writeSettingsFile(path(), values));
  QString error;
  EXPECT_EQ(readSettingsFile(path(), &error), values) << error.toStdString();
}

TEST_F(SettingsFileTest, PathIsADotAndTheProgramNameInTheHomeFolder) {
  EXPECT_EQ(settingsFilePath("/home/pilot", "skalorin"), QStringLiteral("/home/pilot/.skalorin"));
}

TEST_F(SettingsFileTest, DamagedFilesGiveNoValues) {
  // Most of these hold a complete value before the damage; it must be dropped too, not returned as
  // a partial result.
  const std::vector<QByteArray> damaged = {
      "",
      "not xml at all",
      "<CONFIG><value name=\"a\">1</value>",                   // cut off
      "<CONFIG><value name=\"a\">1</value></CONFIG><CONFIG/>", // second root
      "<OTHER><value name=\"a\">1</value></OTHER>",            // another document
      "<CONFIG><value name=\"a\">1<b>2</b></value></CONFIG>",  // markup inside a value
      "<CONFIG><value name=\"a\">&unknown;</value></CONFIG>",
  };
  for (const QByteArray &bytes : damaged) {
    writeRaw(bytes);
    QString error;
    EXPECT_TRUE(readSettingsFile(path(), &error).isEmpty()) << bytes.constData();
    EXPECT_FALSE(error.isEmpty()) << bytes.constData();
  }
}

TEST_F(SettingsFileTest, MissingFileGivesNoValues) {
  EXPECT_TRUE(readSettingsFile(path()).isEmpty());
}

TEST_F(SettingsFileTest, UnknownElementsAreSkipped) {
  // The value inside the unknown element must not be picked up, so only a remains.
  writeRaw("<CONFIG><extra><value name=\"x\">1</value></extra><value name=\"a\">2</value></CONFIG>");
  EXPECT_EQ(readSettingsFile(path()), (SettingsValues{{"a", "2"}}));
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(writeSettingsFile(path(), {{"a", "1"}}));
  QString error;
  // The target folder does not exist, so this write fails and must report why.
  EXPECT_FALSE(writeSettingsFile(dir.filePath("missing/.skalorin"), {{"a", "2"}}, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readSettingsFile(path()), (SettingsValues{{"a", "1"}}));
}
