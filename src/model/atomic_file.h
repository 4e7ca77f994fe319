#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <span>

namespace skalorin::model {

// Every file the program writes goes through here. The bytes go to a temporary file in the target's
// folder, which is synced, put in place and the folder synced after it: a power cut leaves the old
// file or the new one, and a failed write leaves an earlier file of that name untouched. Nothing is
// ever written through a symbolic link: a target that is one is refused. error gets the reason of a
// failure: the system's reason for the step that failed (create, write, sync, rename, folder sync).
// steps, when given, is told of each step first (see WriteSteps).
class WriteSteps;
bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                     WriteSteps *steps = nullptr);

// As WriteFileAtomic, but refuses when a file, folder or link of that name exists: for outputs that
// must never replace something the user did not ask to replace. The file is put in place so that a
// name taken meanwhile makes the write fail; it is never a check followed by a rename.
bool WriteNewFileAtomic(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                        WriteSteps *steps = nullptr);

// The same for a file made of several pieces of memory, written one after the other (no joined copy).
bool WriteNewFileAtomic(const QString &path, std::span<const QByteArrayView> parts, QString *error = nullptr,
                        WriteSteps *steps = nullptr);

enum class WriteStep : int;

// A file written as its bytes are made, with the guarantees of WriteFileAtomic (or, with Mode::New,
// of WriteNewFileAtomic): the bytes go to a temporary file in the target's folder, made with the
// first of them; commit() syncs it, puts it in place and syncs the folder. Nothing is at the
// target's name before; a stream that is not committed (a failure, or a maker that found nothing
// to write) leaves no file behind and an earlier file untouched. After a failure further bytes are
// dropped, and commit() gives the reason of the first.
class AtomicFileStream {
public:
  enum class Mode { Replace, New };
  explicit AtomicFileStream(const QString &path, Mode mode = Mode::Replace, WriteSteps *steps = nullptr);
  ~AtomicFileStream();
  AtomicFileStream(const AtomicFileStream &) = delete;
  AtomicFileStream &operator=(const AtomicFileStream &) = delete;

  void write(QByteArrayView bytes);
  // A failure of the maker's own while it made the bytes (a step of its and the system's errno): the
  // file is not put in place, and commit() names it.
  void fail(WriteStep step, int err);
  bool failed() const;
  // Puts the file in place; false, with `error` set, when this or any step before failed.
  bool commit(QString *error = nullptr);

private:
  class Write;
  std::unique_ptr<Write> write_;
};

// Whether both paths name one file (same device and inode, links followed): an output that would land
// on its own source. False when either does not exist.
bool IsSameFile(const QString &a, const QString &b);

// The steps of a write.
enum class WriteStep : int {
  Create,     // the temporary file is made
  Write,      // the bytes are written to it
  Sync,       // it is synced to the disk
  Commit,     // it is put in place under the target's name
  FolderSync, // the folder is synced
  // The system calls that a file system may lack, each with its fallback: an unnamed temporary file
  // (else a named one), a rename that never replaces (else a hard link), a hard link (else the new
  // file is created under its name exclusively and written there).
  UnnamedFile,
  RenameNoReplace,
  HardLink,
};

// Told of each step of a write before it is taken, with the target's path. A non-zero result makes
// that step fail with that errno, as the system would; the watcher may also change the folder (a file
// that appears just before the commit). Tests pass one to see how the callers report each failure.
class WriteSteps {
public:
  virtual ~WriteSteps() = default;
  virtual int before(WriteStep step, const QString &path) = 0;
};

} // namespace skalorin::model
