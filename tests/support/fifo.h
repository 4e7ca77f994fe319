#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A FIFO at `path` (its folder made as needed), where a log or a side file is looked for.
inline void MakeFifo(const QString &path) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

// Watches the work of its lifetime: when it has not ended within a few seconds, it fails the test and
// lets go every reader left waiting in an open of the FIFOs (a writer opens and closes them), so
// that the test ends either way. The work runs on the thread that made the watch (the window's).
class FifoWatch {
public:
  explicit FifoWatch(QStringList fifos) : fifos_(std::move(fifos)), thread_([this] { watch(); }) {}
  ~FifoWatch() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_all();
    thread_.join();
  }
  FifoWatch(const FifoWatch &) = delete;
  FifoWatch &operator=(const FifoWatch &) = delete;

private:
  void watch() {
    std::unique_lock lock(mutex_);
    if (ended_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; }))
      return;
    ADD_FAILURE() << "blocked on " << fifos_.join(' ').toStdString();
    while (!ended_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; }))
      for (const QString &fifo : fifos_)
        if (const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
          ::close(fd);
  }

  QStringList fifos_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;
};

// Runs `work` (which may touch the FIFO at `fifo`) under a FifoWatch and gives its result.
template <typename Work> auto WithoutBlockingOn(const QString &fifo, Work work) -> decltype(work()) {
  const FifoWatch watch({fifo});
  return work();
}
