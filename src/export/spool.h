#pragma once

// Where a document goes while it is made: a file being written atomically, or bytes held back until
// their place in the document comes. A long flight's document is never whole in memory: it goes to
// its file as it is made, and what has to wait (a track's coordinates after all its times, a KML
// before it is packed into a KMZ) waits in an unnamed file beside the output.

#include "model/atomic_file.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <vector>

namespace skalorin::exporter {

// The bytes written to it go to an atomic file stream.
class StreamDevice : public QIODevice {
public:
  explicit StreamDevice(model::AtomicFileStream &stream);

protected:
  qint64 readData(char *, qint64) override { return -1; }
  qint64 writeData(const char *data, qint64 size) override;

private:
  model::AtomicFileStream &stream_;
};

// Bytes held back: in an unnamed file in the folder it is given (it vanishes when the spool goes, and
// with a crash), or in memory where the folder has none or no folder is given.
class Spool : public QIODevice {
public:
  explicit Spool(const QString &folder = {});
  ~Spool() override;
  Spool(const Spool &) = delete;
  Spool &operator=(const Spool &) = delete;

  // Holds the bytes: in memory without a copy.
  void hold(QByteArray bytes);
  // The file the bytes are in (-1: in memory), and the bytes held in memory (joined).
  int fd() const { return fd_; }
  const QByteArray &memory();
  qint64 held() const { return held_; }
  // The errno of the first write or read that failed (0: none): the bytes held are not whole then.
  int error() const { return error_; }
  // Writes every byte held to `out`, in order; false (error() set) when they cannot be read back.
  bool copyTo(QIODevice &out);

protected:
  qint64 readData(char *, qint64) override { return -1; }
  qint64 writeData(const char *data, qint64 size) override;

private:
  int fd_ = -1;
  std::vector<QByteArray> pieces_; // in memory
  qint64 held_ = 0;
  int error_ = 0;
};

// The folder of an output path.
QString FolderOf(const QString &path);

} // namespace skalorin::exporter
