#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace skalorin::mavlink {

// Opens a log for reading as model::RegularFile does (only a regular file, never waiting on a FIFO or
// a device): the descriptor, which the caller closes, or -1 with error set to the reason.
int OpenRegularFile(const QString &path, QString *error = nullptr);
// Up to n bytes of the descriptor's file from offset into `to`: fewer at its end, -1 on an error.
qint64 ReadAt(int fd, char *to, qint64 n, qint64 offset);
// Up to n bytes of a regular file from offset (fewer at its end); nullopt when it cannot be read.
std::optional<QByteArray> ReadFilePart(const QString &path, qint64 offset, qint64 n);

// A whole binary file in memory for the frame readers, read once through its descriptor: another
// program may shorten the file at any time, and a mapping would then fault (SIGBUS) where a read only
// ends early. Shared by the tables that show its frames, which read their cells through the
// descriptor (FilePieces), so that the bytes are held only while the records are found.
class FileBytes {
public:
  // nullptr when the file cannot be opened; error gets the reason.
  static std::shared_ptr<const FileBytes> open(const QString &path, QString *error = nullptr);
  // The file opened but not read: the frame reader reads it in windows (bytes() is empty, size()
  // the file's size at the open).
  static std::shared_ptr<const FileBytes> openUnread(const QString &path, QString *error = nullptr);
  // Bytes held in memory (tests, fuzzing).
  static std::shared_ptr<const FileBytes> fromBytes(QByteArray bytes);

  QByteArrayView bytes() const { return bytes_; }
  qint64 size() const { return unread_ ? unreadSize_ : bytes_.size(); }
  bool unread() const { return unread_; }
  int descriptor() const { return fd_; }
  // The file became shorter while it was read: bytes() holds what was read up to then.
  bool shortened() const { return shortened_; }

  FileBytes(const FileBytes &) = delete;
  FileBytes &operator=(const FileBytes &) = delete;
  FileBytes() = default;
  ~FileBytes();

private:
  friend class FilePieces;
  // The file opened, its size taken, nothing read.
  static std::shared_ptr<FileBytes> openDescriptor(const QString &path, QString *error);

  int fd_ = -1;
  QByteArray bytes_;
  bool shortened_ = false;
  bool unread_ = false;
  qint64 unreadSize_ = 0; // the size at the open
};

// The bytes a table shows, read from the file when they are shown, through its descriptor: a table
// stays open as long as the user looks at it, and a file that another program shortens meanwhile
// then gives shorter pieces. The last window read is kept, so that the cells of a row, and rows read
// in turn, cost one read for many. Not for two threads.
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
