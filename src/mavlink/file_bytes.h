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
  friend class FilePieces;

  QFile file_;
  QByteArray copy_;
  QByteArrayView view_;
};

// The bytes a table shows, read from the file when they are shown, through its descriptor and not
// its mapping: a table stays open as long as the user looks at it, and a file that another program
// shortens meanwhile then gives shorter pieces, where a lost mapped page would end the program
// (SIGBUS). The mapping is for the one pass that finds the records. The last window read is kept,
// so that the cells of a row, and rows read in turn, cost one read for many. Not for two threads.
class FilePieces {
public:
  // Over the same open file as bytes (a file held in memory is shared).
  explicit FilePieces(const FileBytes &bytes);
  ~FilePieces();
  FilePieces(const FilePieces &) = delete;
  FilePieces &operator=(const FilePieces &) = delete;

  // Up to n bytes from offset: fewer at the end of the file, none past it. Valid until the next call.
  QByteArrayView piece(qint64 offset, qint64 n) const;

private:
  int fd_ = -1;       // a duplicate of the file's descriptor
  QByteArray memory_; // the bytes when they are held in memory
  mutable QByteArray window_;
  mutable qint64 windowStart_ = -1;
  mutable bool windowAtEnd_ = false; // the window was cut by the end of the file
};

} // namespace skalorin::mavlink
