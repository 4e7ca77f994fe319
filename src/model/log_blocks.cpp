#include "model/log_blocks.h"

#include <algorithm>
#include <utility>

namespace skalorin::model {

namespace {

// Where the bytes' last whole line ends: behind the last LF, or behind the last CR that is not the
// last byte (with no LF behind it, no LF can follow it). 0 when no line ends in them.
qsizetype wholeLinesEnd(const QByteArray &bytes) {
  const qsizetype lf = bytes.lastIndexOf('\n');
  if (lf >= 0)
    return lf + 1;
  const qsizetype cr = bytes.size() < 2 ? -1 : bytes.lastIndexOf('\r', bytes.size() - 2);
  return cr >= 0 ? cr + 1 : 0;
}

// Whether the first `end` bytes hold at least n line ends (LF, CR, or CR LF as one).
bool holdsLines(const QByteArray &bytes, qsizetype end, qsizetype n) {
  const char *d = bytes.constData();
  qsizetype found = 0;
  for (qsizetype i = 0; i < end && found < n; ++i) {
    if (d[i] == '\n' || (d[i] == '\r' && (i + 1 >= bytes.size() || d[i + 1] != '\n')))
      ++found;
  }
  return found >= n;
}

} // namespace

LogBlocks::LogBlocks(LineList whole) : block_(std::move(whole)) {
  blockSize_ = estimate_ = block_.size();
  shortened_ = block_.shortened();
  ended_ = true;
}

bool LogBlocks::open(const QString &path, qsizetype firstLines, qsizetype blockBytes) {
  *this = LogBlocks();
  if (!file_.open(path))
    return false;
  path_ = path;
  size_ = std::max<qint64>(file_.size(), 0);
  blockBytes_ = std::max<qsizetype>(blockBytes, 1);
  ended_ = size_ == 0;
  if (!readBlock(firstLines) && !ended_) {
    *this = LogBlocks();
    return false;
  }
  const qint64 covered = offset_ - carry_.size();
  estimate_ =
      covered > 0 ? qsizetype(double(block_.size()) * double(size_) / double(covered)) + 1 : block_.size();
  return true;
}

bool LogBlocks::next() {
  first_ += blockSize_;
  block_ = LineList(); // before the next block is read: one block at a time
  return readBlock(1);
}

LineList LogBlocks::take() {
  return std::exchange(block_, LineList());
}

bool LogBlocks::readBlock(qsizetype minLines) {
  QByteArray bytes = std::move(carry_);
  carry_ = QByteArray();
  qsizetype end = 0;
  while (true) {
    if (!ended_) {
      const qint64 wanted = std::min<qint64>(blockBytes_, size_ - offset_);
      const qsizetype at = bytes.size();
      bytes.resize(at + qsizetype(wanted));
      const qint64 read = file_.readAt(offset_, bytes.data() + at, wanted);
      if (read < 0 && offset_ == 0)
        return false; // nothing of the file can be read
      const qint64 got = std::max<qint64>(read, 0);
      bytes.truncate(at + qsizetype(got));
      offset_ += got;
      // Fewer bytes than asked for: the file ends here.
      ended_ = got < wanted || offset_ == size_;
      shortened_ = offset_ < size_ && ended_;
    }
    end = ended_ ? bytes.size() : wholeLinesEnd(bytes);
    if (ended_ || (end > 0 && (minLines <= 1 || holdsLines(bytes, end, minLines))))
      break;
  }
  if (end < bytes.size()) {
    carry_ = bytes.sliced(end);
    bytes.truncate(end);
  }
  block_ = LineList(std::move(bytes));
  blockSize_ = block_.size();
  return !block_.isEmpty();
}

} // namespace skalorin::model
