#pragma once

// A log read a block of whole lines at a time, for a writer that goes through it once from the
// start: it holds one block of a few megabytes whatever the size of the file, and each block is a
// LineList of its own, so that the worker threads read its lines at once.

#include "model/line_list.h"
#include "model/regular_file.h"

#include <QByteArray>
#include <QString>

namespace skalorin::model {

class LogBlocks {
public:
  // Enough lines for the row readers' workers to share, few enough to stay small beside a writer's output.
  static constexpr qsizetype kBlockBytes = 4 << 20;

  LogBlocks() = default;
  // A log read whole already, as its one block.
  explicit LogBlocks(LineList whole);

  // Opens the file (only a regular file, and never blocking) and reads its first block, which holds
  // at least `firstLines` lines unless the file has fewer; false when it cannot be read.
  bool open(const QString &path, qsizetype firstLines = 1, qsizetype blockBytes = kBlockBytes);

  // The block's lines: together the blocks give the lines LineList::load gives of the whole file.
  const LineList &lines() const { return block_; }
  // The number in the file of the block's first line.
  qsizetype first() const { return first_; }
  // Whether this is the file's last block.
  bool last() const { return ended_ && carry_.isEmpty(); }
  // Goes to the next block; false (and no lines) after the last.
  bool next();
  // Hands the block's lines over, for a reader that works on them while the next block is read; the
  // list holds none of them then, and next() goes on behind them.
  LineList take();

  // The number of lines the file has by the first block's lines and the file's size.
  qsizetype estimatedLines() const { return estimate_; }
  // Whether the file ended before the size it had when it was opened (lines behind are gone).
  bool shortened() const { return shortened_; }
  // The file's path (empty for a log read whole already).
  const QString &path() const { return path_; }

private:
  // Reads the next block of at least `minLines` lines (or what is left of the file).
  bool readBlock(qsizetype minLines);

  QString path_;
  RegularFile file_;
  qint64 size_ = 0;   // the file's size when opened
  qint64 offset_ = 0; // the next byte to read
  qsizetype blockBytes_ = kBlockBytes;
  QByteArray carry_; // bytes read behind the block's last line
  LineList block_;
  qsizetype first_ = 0;
  qsizetype blockSize_ = 0; // the lines of the block, also when handed over
  qsizetype estimate_ = 0;
  bool ended_ = false;
  bool shortened_ = false;
};

} // namespace skalorin::model
