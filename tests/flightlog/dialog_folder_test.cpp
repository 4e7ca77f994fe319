/*
 * Passes lists of candidate folders to DialogFolder and checks that the first one existing as a
 * folder is returned, with the home folder as the fallback.
 */
#include "flightlog/dialog_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace skalorin::flightlog {
namespace {

TEST(DialogFolder, TheFirstExistingFolderElseHomeNeverTheWorkingFolder) {
  QTemporaryDir logs, other;
  // A real file on disk, so the third case shows that existing is not enough to be chosen.
  QFile file(logs.filePath("Telemetry_00001.csv"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString prompt = "Wähle das ganze FlightLog Verzeichnis aus"; // the folder box before any folder
  const struct {
    QStringList candidates;
    QString folder;
  } cases[] = {
      {{logs.path(), other.path()}, logs.path()},
      {{QString(), prompt, other.path()}, other.path()},
      {{logs.filePath("gone"), file.fileName(), other.path()}, other.path()}, // a file is no folder
      {{prompt}, QDir::homePath()},
      {{}, QDir::homePath()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.candidates.join('|').toStdString());
    EXPECT_EQ(DialogFolder(c.candidates), c.folder);
  }
  // The prompt is passed over here too, so the file name is joined to logs.path().
  EXPECT_EQ(ProposedFileIn({prompt, logs.path()}, "AppLog2019-05-12.txt"),
            logs.filePath("AppLog2019-05-12.txt"));
}

} // namespace
} // namespace skalorin::flightlog
