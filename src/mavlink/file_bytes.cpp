#include "mavlink/file_bytes.h"

#include <cerrno>

#include <unistd.h>

namespace skalorin::mavlink {

std::shared_ptr<const FileBytes> FileBytes::open(const QString &path, QString *error) {
  auto f = std::make_shared<FileBytes>();
  f->file_.setFileName(path);
  if (!f->file_.open(QIODevice::ReadOnly)) {
    if (error)
      *error = f->file_.errorString();
    return nullptr;
  }
  const qint64 size = f->file_.size();
  if (size > 0) {
    if (uchar *m = f->file_.map(0, size)) {
      f->view_ = QByteArrayView(m, size);
      return f;
    }
  }
  f->copy_ = f->file_.readAll();
  f->file_.close();
  f->view_ = QByteArrayView(f->copy_);
  return f;
}

std::shared_ptr<const FileBytes> FileBytes::fromBytes(QByteArray bytes) {
  auto f = std::make_shared<FileBytes>();
  f->copy_ = std::move(bytes);
  f->view_ = QByteArrayView(f->copy_);
  return f;
}

namespace {
constexpr qint64 kWindow = 64 * 1024;
} // namespace

FilePieces::FilePieces(const FileBytes &bytes) {
  if (bytes.file_.isOpen())
    fd_ = ::dup(bytes.file_.handle());
  if (fd_ < 0)
    memory_ = bytes.copy_.isEmpty() ? bytes.view_.toByteArray() : bytes.copy_;
}

FilePieces::~FilePieces() {
  if (fd_ >= 0)
    ::close(fd_);
}

QByteArrayView FilePieces::piece(qint64 offset, qint64 n) const {
  if (offset < 0 || n <= 0)
    return {};
  if (fd_ < 0)
    return QByteArrayView(memory_)
        .sliced(qMin(offset, qint64(memory_.size())))
        .first(qMin(n, qMax<qint64>(0, memory_.size() - offset)));
  const qint64 windowEnd = windowStart_ + window_.size();
  const bool inside =
      windowStart_ >= 0 && offset >= windowStart_ && (offset + n <= windowEnd || windowAtEnd_);
  if (!inside) {
    const qint64 want = qMax(n, kWindow);
    window_.resize(want);
    qint64 got = 0;
    while (got < want) {
      const ssize_t r = ::pread(fd_, window_.data() + got, size_t(want - got), off_t(offset + got));
      if (r < 0 && errno == EINTR)
        continue;
      if (r <= 0)
        break;
      got += r;
    }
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
