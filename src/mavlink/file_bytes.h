#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <memory>

namespace skalorin::mavlink {

// A whole binary file in memory for the frame readers: mapped where the system can (no copy, the
// pages come from the file cache), else read whole. Shared by the tables that show its frames.
class FileBytes {
public:
  // nullptr when the file cannot be opened; error gets the reason.
  static std::shared_ptr<const FileBytes> open(const QString &path, QString *error = nullptr);
  // Bytes held in memory (tests, fuzzing).
  static std::shared_ptr<const FileBytes> fromBytes(QByteArray bytes);

  QByteArrayView bytes() const { return view_; }
  qint64 size() const { return view_.size(); }

  FileBytes(const FileBytes &) = delete;
  FileBytes &operator=(const FileBytes &) = delete;
  FileBytes() = default;

private:
  QFile file_;
  QByteArray copy_;
  QByteArrayView view_;
};

} // namespace skalorin::mavlink
