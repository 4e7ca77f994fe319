/*
 * Opens regular files and reads them by offset with pread, which leaves the file position alone,
 * so descriptors that share one do not disturb each other. FileBytes owns a descriptor and, after
 * open(), the bytes as well. FilePieces duplicates that descriptor and serves views from a window
 * it refills on demand; without a descriptor it shares the bytes in memory.
 */
#include "mavlink/file_bytes.h"

#include "model/regular_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skalorin::mavlink {

qint64 ReadAt(int fd, char *to, qint64 n, qint64 offset) {
  qint64 got = 0;
  while (got < n) {
    const ssize_t r = ::pread(fd, to + got, size_t(n - got), off_t(offset + got));
    if (r < 0 && errno == EINTR)
      continue;
    // An error after some bytes were read returns their count, so -1 means that nothing was read,
    // with the reason in errno.
    if (r < 0)
      return got > 0 ? got : -1;
    if (r == 0)
      break;
    got += r;
  }
  return got;
}

int OpenRegularFile(const QString &path, QString *error) {
  model::RegularFile file;
  if (!file.open(path)) {
    if (error)
      *error = file.errorString();
    return -1;
  }
  return file.release();
}

std::optional<QByteArray> ReadFilePart(const QString &path, qint64 offset, qint64 n) {
  if (offset < 0 || n < 0)
    return std::nullopt;
  const int fd = OpenRegularFile(path);
  if (fd < 0)
    return std::nullopt;
  QByteArray bytes(qsizetype(n), Qt::Uninitialized);
  const qint64 got = ReadAt(fd, bytes.data(), n, offset);
  ::close(fd);
  if (got < 0)
    return std::nullopt;
  bytes.truncate(qsizetype(got));
  return bytes;
}

std::shared_ptr<FileBytes> FileBytes::openDescriptor(const QString &path, QString *error) {
  const int fd = OpenRegularFile(path, error);
  if (fd < 0)
    return nullptr;
  auto f = std::make_shared<FileBytes>();
  // Stored before fstat, so that the destructor closes it on the early return below.
  f->fd_ = fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    if (error)
      *error = QString::fromLocal8Bit(std::strerror(errno));
    return nullptr;
  }
  f->unreadSize_ = st.st_size;
  return f;
}

std::shared_ptr<const FileBytes> FileBytes::open(const QString &path, QString *error) {
  auto f = openDescriptor(path, error);
  if (!f)
    return nullptr;
  const qint64 size = f->unreadSize_;
  f->bytes_ = QByteArray(qsizetype(size), Qt::Uninitialized);
  const qint64 got = ReadAt(f->fd_, f->bytes_.data(), size, 0);
  if (got < 0) {
    if (error)
      *error = QString::fromLocal8Bit(std::strerror(errno));
    return nullptr;
  }
  if (got < size) {
    f->bytes_.truncate(qsizetype(got));
    f->shortened_ = true;
  }
  return f;
}

std::shared_ptr<const FileBytes> FileBytes::openUnread(const QString &path, QString *error) {
  auto f = openDescriptor(path, error);
  if (f)
    f->unread_ = true;
  return f;
}

std::shared_ptr<const FileBytes> FileBytes::fromBytes(QByteArray bytes) {
  auto f = std::make_shared<FileBytes>();
  f->bytes_ = std::move(bytes);
  return f;
}

FileBytes::~FileBytes() {
  if (fd_ >= 0)
    ::close(fd_);
}

namespace {
constexpr qint64 kWindow = 64 * 1024;
} // namespace

FilePieces::FilePieces(const FileBytes &bytes) {
  // The duplicate has its own lifetime, so pieces can be read after the FileBytes is gone; CLOEXEC
  // keeps it out of programs started by exec.
  if (bytes.fd_ >= 0)
    fd_ = ::fcntl(bytes.fd_, F_DUPFD_CLOEXEC, 0);
  if (fd_ < 0)
    memory_ = bytes.bytes_;
}

FilePieces::~FilePieces() {
  if (fd_ >= 0)
    ::close(fd_);
}

QByteArrayView FilePieces::piece(qint64 offset, qint64 n) const {
  if (offset < 0 || n <= 0)
    return {};
  // Both values are clamped because sliced() and first() need them in range: of 10 bytes, offset 8
  // and n 5 give 2 bytes, offset 12 gives none.
  if (fd_ < 0)
    return QByteArrayView(memory_)
        .sliced(qMin(offset, qint64(memory_.size())))
        .first(qMin(n, qMax<qint64>(0, memory_.size() - offset)));
  const qint64 windowEnd = windowStart_ + window_.size();
  // A window cut by the end of the file also answers requests that run past it, without another
  // read: with 100 bytes held from 0, offset 90 and n 20 give 10 bytes.
  const bool inside =
      windowStart_ >= 0 && offset >= windowStart_ && (offset + n <= windowEnd || windowAtEnd_);
  if (!inside) {
    const qint64 want = qMax(n, kWindow);
    window_.resize(want);
    // A read error counts as zero bytes, and so as the end of the file.
    const qint64 got = qMax<qint64>(0, ReadAt(fd_, window_.data(), want, offset));
    window_.resize(got);
    windowStart_ = offset;
    windowAtEnd_ = got < want;
  }
  const qint64 from = offset - windowStart_;
  if (from >= window_.size())
    return {};
  return QByteArrayView(window_).sliced(from, qMin(n, window_.size() - from));
}

} // namespace skalorin::mavlink
