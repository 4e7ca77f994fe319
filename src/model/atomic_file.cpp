#include "model/atomic_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <utility>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skalorin::model {

namespace {

QString stepName(WriteStep step) {
  switch (step) {
  case WriteStep::Create:
    return QStringLiteral("Anlegen fehlgeschlagen");
  case WriteStep::Write:
    return QStringLiteral("Schreiben fehlgeschlagen");
  case WriteStep::Sync:
    return QStringLiteral("Sichern auf den Datenträger fehlgeschlagen");
  case WriteStep::Commit:
    return QStringLiteral("Umbenennen fehlgeschlagen");
  case WriteStep::FolderSync:
    return QStringLiteral("Sichern des Ordners fehlgeschlagen");
  case WriteStep::UnnamedFile:
  case WriteStep::RenameNoReplace:
  case WriteStep::HardLink:
    break; // their failures are reported as the step they belong to
  }
  return {};
}

QString systemReason(WriteStep step, int err) {
  return stepName(step) + QStringLiteral(": ") + qt_error_string(err);
}

const char *const kLinkRefused = "Ziel ist ein symbolischer Link, wird nicht ersetzt";
const char *const kExists = "Datei existiert bereits";
const char *const kIsFolder = "Ziel ist ein Ordner";

// Bytes gathered before they go to the temporary file: a document is written in many small pieces.
constexpr qsizetype kWriteBuffer = 256 * 1024;

} // namespace

// A write and where it goes: the folder (held open, so that every step names the same folder) and
// the file's name in it. The temporary file is made with the first bytes (or at the commit).
class AtomicFileStream::Write {
public:
  Write(const QString &path, bool replace, WriteSteps *steps)
      : path_(path), steps_(steps), replace_(replace) {}
  ~Write() { release(); }
  Write(const Write &) = delete;
  Write &operator=(const Write &) = delete;

  bool failed() const { return failed_; }

  void write(QByteArrayView bytes) {
    if (failed_ || !start())
      return;
    if (buffer_.size() + bytes.size() <= kWriteBuffer) {
      buffer_.append(bytes);
      return;
    }
    if (flush() && bytes.size() >= kWriteBuffer)
      writeOut(bytes.data(), bytes.size());
    else if (!failed_)
      buffer_.append(bytes);
  }

  void failWith(WriteStep step, int err) {
    if (!failed_)
      fail(step, err);
  }

  bool commit(QString *error) {
    const bool ok = !failed_ && start() && flush() && (written_ || writeOut(nullptr, 0)) && sync() &&
                    (replace_ ? commitReplacing() : commitNew()) && syncFolder();
    if (!ok && error)
      *error = reason_;
    failed_ = !ok;
    release(); // nothing more can be written
    return ok;
  }

private:
  // Closes the files; a temporary file that still has its name loses it.
  void release() {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = -1;
    if (!tempName_.isEmpty())
      ::unlinkat(dirFd_, tempName_.constData(), 0);
    tempName_.clear();
    if (dirFd_ >= 0)
      ::close(dirFd_);
    dirFd_ = -1;
  }
  bool fail(WriteStep step, int err) {
    reason_ = systemReason(step, err);
    failed_ = true;
    return false;
  }
  bool refuse(const char *why) {
    reason_ = QString::fromUtf8(why);
    failed_ = true;
    return false;
  }
  // The folder, the target and the temporary file, once.
  bool start() {
    if (!started_) {
      started_ = true;
      if (!(openFolder() && checkTarget(replace_) && createTemporary()))
        return false;
      buffer_.reserve(kWriteBuffer);
    }
    return !failed_;
  }
  bool flush() {
    if (buffer_.isEmpty())
      return !failed_;
    const bool ok = writeOut(buffer_.constData(), buffer_.size());
    buffer_.truncate(0); // keeps its memory
    return ok;
  }
  // The watcher is told of the write step with the first bytes that go out.
  bool writeOut(const char *data, qsizetype size) {
    if (!written_) {
      written_ = true;
      if (const int err = fault(WriteStep::Write))
        return fail(WriteStep::Write, err);
    }
    return writeAll(fd_, data, size);
  }
  bool writeAll(int fd, const char *data, qsizetype left) {
    while (left > 0) {
      const ssize_t n = ::write(fd, data, size_t(left));
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        return fail(WriteStep::Write, n < 0 ? errno : ENOSPC);
      data += n;
      left -= n;
    }
    return true;
  }
  // The errno the watcher of the steps makes this step fail with, or 0.
  int fault(WriteStep step) { return steps_ ? steps_->before(step, path_) : 0; }
  // A system call the watcher may fail: -1 with its errno, else the call's result.
  template <typename Call> int orFault(WriteStep step, Call call) {
    if (const int err = fault(step)) {
      errno = err;
      return -1;
    }
    return call();
  }

  bool openFolder() {
    const QByteArray encoded = QFile::encodeName(path_);
    const qsizetype slash = encoded.lastIndexOf('/');
    name_ = encoded.mid(slash + 1);
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : encoded.left(slash);
    if (name_.isEmpty() || name_ == "." || name_ == "..")
      return refuse(kIsFolder);
    dirFd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return dirFd_ >= 0 || fail(WriteStep::Create, errno);
  }

  // What is at the name now: a link is never written through, a folder never replaced, and a new
  // file refuses anything there. (The commit checks again where it matters: a new file's commit fails
  // on a name taken meanwhile; a replacing rename replaces a link put there meanwhile, never its
  // target.)
  bool checkTarget(bool replace) {
    struct stat st {};
    if (::fstatat(dirFd_, name_.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
      return errno == ENOENT || fail(WriteStep::Create, errno);
    if (S_ISLNK(st.st_mode))
      return refuse(kLinkRefused);
    if (S_ISDIR(st.st_mode))
      return refuse(kIsFolder);
    if (!replace)
      return refuse(kExists);
    // A file the user may not write is not replaced either, though the folder would allow it.
    if (::faccessat(dirFd_, name_.constData(), W_OK, AT_EACCESS) != 0)
      return fail(WriteStep::Create, errno);
    existingMode_ = st.st_mode & 07777;
    return true;
  }

  // An unnamed file in the folder where the system has them (it vanishes with a crash); else a hidden
  // file of a random name.
  bool createTemporary() {
    if (const int err = fault(WriteStep::Create))
      return fail(WriteStep::Create, err);
#ifdef O_TMPFILE
    // The unnamed file gets its name through /proc (linking it by descriptor alone needs privileges).
    static const bool canLinkUnnamed = ::access("/proc/self/fd", X_OK) == 0;
    if (canLinkUnnamed)
      fd_ = orFault(WriteStep::UnnamedFile,
                    [&] { return ::openat(dirFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666); });
    if (fd_ >= 0)
      return applyMode();
    if (canLinkUnnamed && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
      return fail(WriteStep::Create, errno);
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
      const QByteArray name = randomName();
      fd_ = ::openat(dirFd_, name.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        tempName_ = name;
        return applyMode();
      }
      if (errno != EEXIST)
        return fail(WriteStep::Create, errno);
    }
    return fail(WriteStep::Create, EEXIST);
  }

  static QByteArray randomName() {
    return ".skalorin-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
  }

  // A replaced file keeps its permissions; a new one has those the umask gives (set by open).
  bool applyMode() {
    if (existingMode_ >= 0 && ::fchmod(fd_, mode_t(existingMode_)) != 0)
      return fail(WriteStep::Create, errno);
    return true;
  }

  bool sync() {
    return syncFile(fd_);
  }
  bool syncFile(int fd) {
    if (const int err = fault(WriteStep::Sync))
      return fail(WriteStep::Sync, err);
    return ::fdatasync(fd) == 0 || fail(WriteStep::Sync, errno);
  }

  // Links the unnamed file under `name` (fails when the name exists).
  int linkUnnamed(const QByteArray &name) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    return ::linkat(AT_FDCWD, self.constData(), dirFd_, name.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
  }

  // A new file: put in place so that an existing name makes it fail.
  bool commitNew() {
    if (const int err = fault(WriteStep::Commit))
      return fail(WriteStep::Commit, err);
    if (tempName_.isEmpty()) {
      const int err = linkUnnamed(name_);
      return err == 0 || commitFailed(err);
    }
    if (orFault(WriteStep::RenameNoReplace, [&] {
          return ::renameat2(dirFd_, tempName_.constData(), dirFd_, name_.constData(), RENAME_NOREPLACE);
        }) == 0) {
      tempName_.clear();
      return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
      return commitFailed(errno);
    // No renameat2 here: a hard link, which fails on an existing name just as well.
    if (orFault(WriteStep::HardLink,
                [&] { return ::linkat(dirFd_, tempName_.constData(), dirFd_, name_.constData(), 0); }) == 0) {
      ::unlinkat(dirFd_, tempName_.constData(), 0); // before the folder is synced
      tempName_.clear();
      return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
      return commitFailed(errno);
    return writeInPlaceExclusively();
  }

  // The last resort of a file system with neither renameat2 nor hard links: the file is created under
  // its name only if the name is free, the temporary file's bytes copied into it, and it is removed
  // again when they cannot be written whole.
  bool writeInPlaceExclusively() {
    const int fd = ::openat(dirFd_, name_.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
      return commitFailed(errno);
    const bool ok = copyTemporaryTo(fd) && syncFile(fd);
    ::close(fd);
    if (!ok)
      ::unlinkat(dirFd_, name_.constData(), 0);
    return ok;
  }

  bool copyTemporaryTo(int fd) {
    if (const int err = fault(WriteStep::Write))
      return fail(WriteStep::Write, err);
    QByteArray piece(kWriteBuffer, Qt::Uninitialized);
    for (off_t at = 0;;) {
      const ssize_t n = ::pread(fd_, piece.data(), size_t(piece.size()), at);
      if (n < 0 && errno == EINTR)
        continue;
      if (n < 0)
        return fail(WriteStep::Write, errno);
      if (n == 0)
        return true;
      if (!writeAll(fd, piece.constData(), n))
        return false;
      at += n;
    }
  }

  // A replacement: renamed over the name (a link there is replaced itself, never followed).
  bool commitReplacing() {
    if (const int err = fault(WriteStep::Commit))
      return fail(WriteStep::Commit, err);
    if (tempName_.isEmpty()) {
      for (int attempt = 0; tempName_.isEmpty(); ++attempt) {
        const QByteArray name = randomName();
        const int err = linkUnnamed(name);
        if (err == 0)
          tempName_ = name;
        else if (err != EEXIST || attempt == 100)
          return fail(WriteStep::Commit, err);
      }
    }
    if (::renameat(dirFd_, tempName_.constData(), dirFd_, name_.constData()) != 0)
      return fail(WriteStep::Commit, errno);
    tempName_.clear();
    return true;
  }

  bool commitFailed(int err) {
    if (err != EEXIST)
      return fail(WriteStep::Commit, err);
    struct stat st {};
    const bool link =
        ::fstatat(dirFd_, name_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
    return refuse(link ? kLinkRefused : kExists);
  }

  // The new name is in the folder only once the folder is synced. A file system that cannot sync a
  // folder says EINVAL: nothing more can be done there.
  bool syncFolder() {
    if (const int err = fault(WriteStep::FolderSync))
      return fail(WriteStep::FolderSync, err);
    return ::fsync(dirFd_) == 0 || errno == EINVAL || fail(WriteStep::FolderSync, errno);
  }

  QString path_;
  WriteSteps *steps_;
  bool replace_;
  bool started_ = false, written_ = false, failed_ = false;
  QByteArray buffer_;
  QByteArray name_;
  QByteArray tempName_; // the temporary file's name while it has one
  int dirFd_ = -1;
  int fd_ = -1;
  int existingMode_ = -1; // the permissions of the file replaced
  QString reason_;
};

AtomicFileStream::AtomicFileStream(const QString &path, Mode mode, WriteSteps *steps)
    : write_(std::make_unique<Write>(path, mode == Mode::Replace, steps)) {}

AtomicFileStream::~AtomicFileStream() = default;

void AtomicFileStream::write(QByteArrayView bytes) {
  write_->write(bytes);
}

void AtomicFileStream::fail(WriteStep step, int err) {
  write_->failWith(step, err);
}

bool AtomicFileStream::failed() const {
  return write_->failed();
}

bool AtomicFileStream::commit(QString *error) {
  return write_->commit(error);
}

namespace {
bool writeParts(const QString &path, std::span<const QByteArrayView> parts, bool replace, QString *error,
                WriteSteps *steps) {
  AtomicFileStream stream(path, replace ? AtomicFileStream::Mode::Replace : AtomicFileStream::Mode::New,
                          steps);
  for (const QByteArrayView part : parts)
    stream.write(part);
  return stream.commit(error);
}
} // namespace

bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error, WriteSteps *steps) {
  const QByteArrayView whole(bytes);
  return writeParts(path, {&whole, 1}, true, error, steps);
}

bool WriteNewFileAtomic(const QString &path, const QByteArray &bytes, QString *error, WriteSteps *steps) {
  const QByteArrayView whole(bytes);
  return writeParts(path, {&whole, 1}, false, error, steps);
}

bool WriteNewFileAtomic(const QString &path, std::span<const QByteArrayView> parts, QString *error,
                        WriteSteps *steps) {
  return writeParts(path, parts, false, error, steps);
}

bool IsSameFile(const QString &a, const QString &b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
         ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

} // namespace skalorin::model
