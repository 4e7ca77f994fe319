#include "model/regular_file.h"

#include "model/line_list.h"
#include "model/reporter.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skalorin::model {

namespace {

const QString kNotRegular = QStringLiteral("keine reguläre Datei");

QString SystemError(int error) {
  return qt_error_string(error);
}

} // namespace

RegularFile::RegularFile(RegularFile &&other) noexcept : fd_(other.fd_), error_(std::move(other.error_)) {
  other.fd_ = -1;
}

RegularFile &RegularFile::operator=(RegularFile &&other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    error_ = std::move(other.error_);
    other.fd_ = -1;
  }
  return *this;
}

bool RegularFile::open(const QString &path) {
  close();
  error_.clear();
  const QByteArray name = QFile::encodeName(path);
  // A look first, so that a device is never opened (opening some has effects of its own); the check
  // on the open descriptor below closes the gap to a file replaced in between.
  struct stat before;
  if (::stat(name.constData(), &before) != 0) {
    error_ = SystemError(errno);
    return false;
  }
  if (!S_ISREG(before.st_mode)) {
    error_ = kNotRegular;
    return false;
  }
  // O_NONBLOCK: an open of a FIFO put in its place meanwhile returns at once instead of waiting for
  // a writer. Reads of a regular file do not heed the flag.
  int fd;
  do
    fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error_ = SystemError(errno);
    return false;
  }
  struct stat opened;
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    error_ = kNotRegular;
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  return true;
}

void RegularFile::close() {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
}

int RegularFile::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

qint64 RegularFile::size() const {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0)
    return -1;
  return qint64(st.st_size);
}

qint64 RegularFile::readAt(qint64 offset, char *to, qint64 n) const {
  if (fd_ < 0 || offset < 0 || n < 0)
    return -1;
  qint64 done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd_, to + done, size_t(n - done), off_t(offset + done));
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return done > 0 ? done : -1;
    }
    if (got == 0)
      break; // the end of the file
    done += got;
  }
  return done;
}

bool OpenRegularFile(QFile &file, const QString &path, QString *error) {
  RegularFile regular(path);
  if (!regular.isOpen()) {
    if (error)
      *error = regular.errorString();
    return false;
  }
  const int fd = regular.handle();
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (error)
      *error = file.errorString();
    return false; // regular still owns the descriptor and closes it
  }
  regular.release();
  return true;
}

bool IsRegularFile(const QString &path) {
  struct stat st;
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<FileContent> ReadRegularFile(const QString &path, qint64 limit, QString *error) {
  RegularFile file(path);
  if (!file.isOpen()) {
    if (error)
      *error = file.errorString();
    return std::nullopt;
  }
  qint64 size = file.size();
  if (limit >= 0 && size > limit)
    size = limit;
  FileContent content;
  content.bytes.resize(qsizetype(size));
  const qint64 got = file.readAt(0, content.bytes.data(), size);
  if (got < 0) {
    if (error)
      *error = SystemError(errno);
    return std::nullopt;
  }
  if (got < size) {
    content.bytes.truncate(qsizetype(got));
    content.shortened = true;
  }
  return content;
}

ShortenedLog::~ShortenedLog() {
  if (lines_.shortened())
    reporter_.log(ShortenedWhileRead(path_));
}

QString ShortenedWhileRead(const QString &path) {
  return path + QStringLiteral(" wurde beim Lesen gekürzt");
}

} // namespace skalorin::model
