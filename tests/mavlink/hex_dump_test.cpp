/*
 * Checks how a file is cut into numbered blocks and how a block is printed as lines of 16 bytes.
 * Expected sizes and offsets are worked out by hand from small inputs, one of them a temporary
 * file read back by block number.
 */
#include "mavlink/hex_dump.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skalorin::mavlink;

TEST(HexDump, BlocksOfAFile) {
  EXPECT_EQ(HexBlockSize(0), 2048);
  EXPECT_EQ(HexBlockSize(2), 8192);
  // The count is the whole quotient plus one: 5000 gives 2 + 1. An exact multiple such as 4096
  // therefore counts an empty block at its end, and an empty file still has one.
  EXPECT_EQ(HexBlockCount(5000, 2048), 3);
  EXPECT_EQ(HexBlockCount(4096, 2048), 3);
  EXPECT_EQ(HexBlockCount(0, 2048), 1);
}

TEST(HexDump, LinesShowOffsetBytesAndCharacters) {
  const QByteArray bytes = QByteArray("AB\x00\x7f", 4) + QByteArray("\x80\xe9\xfc\xc4", 4);
  const QStringList lines = HexBlockLines(bytes, 0x1000);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0], QStringLiteral("00001000  41 42 00 7F 80 E9 FC C4 ") +
                          QString(8 * 3, QLatin1Char(' ')) + QStringLiteral("  AB..") + QChar(0x20AC) +
                          QStringLiteral(".üÄ"));
  EXPECT_EQ(HexBlockLines({}, 0x1000),
            QStringList{QStringLiteral("00001000  ") + QString(48, QLatin1Char(' ')) + QStringLiteral("  ")});
}

TEST(HexDump, LastBlockOfAFileHasItsRest) {
  QTemporaryDir dir;
  const QString path = dir.filePath("f.bin");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(5000, 'x'));
  f.close();
  const std::optional<QByteArray> third = ReadHexBlock(path, 3, 2048);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->size(), 904);
  // 5000 - 2 * 2048 leaves 904 bytes, or 56 full lines and one of 8. That last line starts at 4096
  // + 56 * 16 = 4992, hex 1380.
  const QStringList lines = HexBlockLines(*third, 2 * 2048);
  EXPECT_EQ(lines.size(), 57);
  EXPECT_TRUE(lines.last().startsWith(QStringLiteral("00001380  78 78 78 78 78 78 78 78    ")));
  EXPECT_TRUE(lines.last().endsWith(QStringLiteral("  xxxxxxxx")));
  // A block past the end is present but empty; nullopt is kept for a file that can't be opened.
  EXPECT_EQ(ReadHexBlock(path, 4, 2048), QByteArray());
  EXPECT_EQ(ReadHexBlock(dir.filePath("missing"), 1, 2048), std::nullopt);
  EXPECT_EQ(HexBlockTitle(3).first(), QStringLiteral("Block No: 3"));
  EXPECT_EQ(HexBlockTitle(3).last().size(), 76);
}
