#include "mavlink/file_bytes.h"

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

} // namespace skalorin::mavlink
