#include "model/atomic_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skalorin::model;

namespace {
QByteArray contents(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

TEST(AtomicFile, WritesWholeAndReplaces) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  ASSERT_TRUE(WriteFileAtomic(path, "one"));
  ASSERT_TRUE(WriteFileAtomic(path, "two\r\n"));
  EXPECT_EQ(contents(path), QByteArray("two\r\n"));
}

TEST(AtomicFile, FailedWriteKeepsNothingPartialAndSaysWhy) {
  QString error;
  EXPECT_FALSE(WriteFileAtomic("/nonexistent-folder/x.txt", "x", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(AtomicFile, NewFileRefusesAnExistingName) {
  QTemporaryDir dir;
  const QString path = dir.filePath("b.txt");
  ASSERT_TRUE(WriteNewFileAtomic(path, "first"));
  QString error;
  EXPECT_FALSE(WriteNewFileAtomic(path, "second", &error));
  EXPECT_EQ(contents(path), QByteArray("first"));
  EXPECT_FALSE(WriteNewFileAtomic(dir.path(), "x"));
}

TEST(AtomicFile, NewFileFromPartsJoinsThemInOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("c.bin");
  const QByteArrayView parts[] = {"ab", "", "cd"};
  ASSERT_TRUE(WriteNewFileAtomic(path, parts));
  EXPECT_EQ(contents(path), QByteArray("abcd"));
  EXPECT_FALSE(WriteNewFileAtomic(path, parts));
}
