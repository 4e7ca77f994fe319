/*
 * Holds a growing document until it is copied out, either in a nameless scratch file or as pieces
 * in memory; fd_ tells which. Write errors do not show in the return value of a write but stay in
 * error_, so a caller has to ask at the end.
 */
#include "export/spool.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace skalorin::exporter {

StreamDevice::StreamDevice(model::AtomicFileStream &stream) : stream_(stream) {
  // Unbuffered, so each write reaches the stream at once and nothing is left in QIODevice when the
  // stream is committed.
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StreamDevice::writeData(const char *data, qint64 size) {
  stream_.write(QByteArrayView(data, size));
  return size; // a failure is the stream's, told at its commit
}

namespace {

// An unnamed file in the folder; where the folder has none, a file of a random name, unlinked at once.
int OpenScratch(const QString &folder) {
  const QByteArray name = QFile::encodeName(folder);
#ifdef O_TMPFILE
  const int fd = ::open(name.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0)
    return fd;
#endif
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray path =
        name + "/.skalorin-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".spool";
    const int fd = ::open(path.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::unlink(path.constData());
      return fd;
    }
    // Only a name already taken is worth another try; any other error would come back with the
    // next name.
    if (errno != EEXIST)
      return -1;
  }
  return -1;
}

} // namespace

Spool::Spool(const QString &folder) {
  // If no scratch file can be opened, fd_ is -1 and the spool works in memory, as it does without
  // a folder.
  if (!folder.isEmpty())
    fd_ = OpenScratch(folder);
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

Spool::~Spool() {
  if (fd_ >= 0)
    ::close(fd_);
}

void Spool::hold(QByteArray bytes) {
  if (fd_ >= 0) {
    // write() ends in writeData, which does the counting; the memory branch bypasses it and has to
    // add to held_ itself.
    write(bytes);
  } else if (!bytes.isEmpty()) {
    held_ += bytes.size();
    pieces_.push_back(std::move(bytes));
  }
}

const QByteArray &Spool::memory() {
  // No pieces at all also come this way and leave one empty array, so front() is valid.
  if (pieces_.size() != 1) {
    QByteArray joined;
    joined.reserve(held_);
    for (const QByteArray &piece : pieces_)
      joined += piece;
    pieces_ = {std::move(joined)};
  }
  return pieces_.front();
}

qint64 Spool::writeData(const char *data, qint64 size) {
  held_ += size;
  if (fd_ < 0) {
    pieces_.emplace_back(data, size);
    return size;
  }
  // write() may take less than asked: 10 of 16 bytes move data on by 10 and leave 6. Once error_
  // is set, later calls write nothing.
  for (qint64 left = size; left > 0 && error_ == 0;) {
    const ssize_t n = ::write(fd_, data, size_t(left));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      error_ = n < 0 ? errno : ENOSPC;
    else {
      data += n;
      left -= n;
    }
  }
  return size; // a failure is told by error()
}

bool Spool::copyTo(QIODevice &out) {
  if (error_ != 0)
    return false;
  if (fd_ < 0) {
    for (const QByteArray &piece : pieces_)
      out.write(piece);
    return true;
  }
  QByteArray piece(1 << 20, Qt::Uninitialized);
  for (off_t at = 0; at < held_;) {
    // pread leaves the file offset alone, so writing can go on at the end after a copy.
    const ssize_t n = ::pread(fd_, piece.data(), size_t(piece.size()), at);
    if (n < 0 && errno == EINTR)
      continue;
    // at is still below held_ here, so an early end of file is an error too.
    if (n <= 0) {
      error_ = n < 0 ? errno : EIO;
      return false;
    }
    out.write(piece.constData(), n);
    at += n;
  }
  return true;
}

QString FolderOf(const QString &path) {
  return QFileInfo(path).absolutePath();
}

} // namespace skalorin::exporter
