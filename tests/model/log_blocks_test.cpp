// A log read block by block gives the lines of the whole file, however the blocks cut it.
#include "model/log_blocks.h"

#include "support/fifo.h"
#include "support/log_folder.h"

#include <gtest/gtest.h>

#include <QByteArrayList>

using skalorin::model::LineList;
using skalorin::model::LogBlocks;

namespace {

// Every line of every block, each with its line end, and the blocks' first lines as numbered.
struct Read {
  QByteArrayList lines;
  bool numbered = true;
  qsizetype firstBlock = 0;
};

// Copies every line out of the blocks, so the result stays valid once next() moves on. A failed
// open only records a failure; the loop below still runs.
Read ReadInBlocks(const QString &path, qsizetype firstLines, qsizetype blockBytes) {
  Read out;
  LogBlocks log;
  EXPECT_TRUE(log.open(path, firstLines, blockBytes));
  out.firstBlock = log.lines().size();
  // open() has already loaded the first block, so the body runs before next(). An empty file makes
  // one pass without lines.
  do {
    // first() must equal the lines gathered from earlier blocks: after blocks of 3 and 2 lines it
    // must be 5. One mismatch keeps the flag false.
    out.numbered = out.numbered && log.first() == out.lines.size();
    for (qsizetype i = 0; i < log.lines().size(); ++i)
      out.lines << log.lines().lineWithEnd(i).toByteArray();
  } while (log.next());
  EXPECT_TRUE(log.lines().isEmpty());
  return out;
}

} // namespace

TEST(LogBlocks, GiveTheLinesOfTheWholeFileWhereverABlockEnds) {
  const QByteArray files[] = {
      "",
      "one line, no end",
      "a\nbb\nccc\n",
      "a\r\nbb\r\n\r\nccc\r\n",
      "a\rbb\r\rccc\r",
      "mixed\r\nends\nhere\rand\r\n\n\rlast",
      "\r\n\r\n\r",
      "a line far longer than any block here\nshort\r\nx",
  };
  for (const QByteArray &bytes : files) {
    LogFolder dir;
    dir.write("log.csv", bytes);
    const QString path = dir.path() + "/log.csv";
    LineList whole;
    ASSERT_TRUE(whole.load(path));
    QByteArrayList expected;
    for (qsizetype i = 0; i < whole.size(); ++i)
      expected << whole.lineWithEnd(i).toByteArray();
    // In "a\r\nbb" a cut after two bytes parts \r from \n, which must still count as one line end.
    // 4096 bytes hold any of these files whole.
    for (const qsizetype blockBytes : {1, 2, 3, 4, 5, 7, 11, 4096}) {
      for (const qsizetype firstLines : {1, 3}) {
        SCOPED_TRACE(bytes.toStdString() + " in blocks of " + std::to_string(blockBytes) + ", first " +
                     std::to_string(firstLines));
        const Read read = ReadInBlocks(path, firstLines, blockBytes);
        EXPECT_EQ(read.lines, expected);
        EXPECT_TRUE(read.numbered);
        // The first block must reach firstLines even when blockBytes is smaller, unless the file
        // has fewer lines.
        EXPECT_GE(read.firstBlock, std::min(firstLines, whole.size()));
      }
    }
  }
}

TEST(LogBlocks, OpenOnlyARegularFile) {
  LogFolder dir;
  LogBlocks log;
  EXPECT_FALSE(log.open(dir.path() + "/missing.csv"));
  EXPECT_FALSE(log.open(dir.path()));
  // A blocking open of a FIFO without a writer waits, so a missing type check could hang the test
  // here.
  MakeFifo(dir.path() + "/fifo.csv");
  EXPECT_FALSE(log.open(dir.path() + "/fifo.csv"));
  EXPECT_TRUE(log.lines().isEmpty());
}
