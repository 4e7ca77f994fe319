#pragma once

// Reading the files of a user's folder safely: only regular files are opened, an open never blocks
// (a FIFO or a device named like a log is refused before anything waits on it), and reads go through
// the descriptor with pread, so a file that another program shortens meanwhile gives fewer bytes
// instead of a lost mapped page (SIGBUS).

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

namespace skalorin {
class Reporter;
}

namespace skalorin::model {

class LineList;

// A regular file open for reading. Move-only; closes its descriptor when it goes.
class RegularFile {
public:
  RegularFile() = default;
  explicit RegularFile(const QString &path) { open(path); }
  ~RegularFile() { close(); }
  RegularFile(RegularFile &&other) noexcept;
  RegularFile &operator=(RegularFile &&other) noexcept;
  RegularFile(const RegularFile &) = delete;
  RegularFile &operator=(const RegularFile &) = delete;

  // Opens the file when it is a regular file (links followed); false with errorString() otherwise.
  // Never blocks, whatever the path names.
  bool open(const QString &path);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  // The descriptor (-1 when not open), for handing to a QFile or a reader of its own.
  int handle() const { return fd_; }
  // Hands the descriptor over: the caller closes it.
  int release();

  // The file's size now (it may change while it is read); -1 when not open.
  qint64 size() const;
  // Reads up to n bytes from offset into `to`: fewer at the end of the file, 0 past it, -1 on a read
  // error.
  qint64 readAt(qint64 offset, char *to, qint64 n) const;
  // The reason the last open failed.
  const QString &errorString() const { return error_; }

private:
  int fd_ = -1;
  QString error_;
};

// Opens `file` for reading on `path` through RegularFile: false (with file's error string unchanged
// and `error` set) when the path is not a regular file or cannot be opened.
bool OpenRegularFile(QFile &file, const QString &path, QString *error = nullptr);

// Whether the path names a regular file (links followed), without opening it.
bool IsRegularFile(const QString &path);

// What ReadRegularFile gives: the bytes, and whether the file ended before the size it had when it
// was opened (it was shortened while read).
struct FileContent {
  QByteArray bytes;
  bool shortened = false;
};

// Reads the file whole (at most `limit` bytes, the first ones) in one buffer of its size. Nothing
// when it is no regular file or cannot be read; `error` gets the reason.
std::optional<FileContent> ReadRegularFile(const QString &path, qint64 limit = -1, QString *error = nullptr);

// The log line for a file that was shortened while it was read (it gave what it held up to then).
QString ShortenedWhileRead(const QString &path);

// Writes ShortenedWhileRead to the log when it goes, should the list have been found shortened by
// then: for readers with several ways out.
class ShortenedLog {
public:
  ShortenedLog(const LineList &lines, QString path, Reporter &reporter)
      : lines_(lines), path_(std::move(path)), reporter_(reporter) {}
  ~ShortenedLog();
  ShortenedLog(const ShortenedLog &) = delete;
  ShortenedLog &operator=(const ShortenedLog &) = delete;

private:
  const LineList &lines_;
  QString path_;
  Reporter &reporter_;
};

} // namespace skalorin::model
