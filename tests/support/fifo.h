#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO at `path` (its folder made as needed), where a log or a side file is looked for.
inline void MakeFifo(const QString &path) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

// Runs `work` (which may touch the FIFO at `fifo`) and gives its result; fails the test when it has not
// returned within a few seconds. A reader left waiting in an open of the FIFO is then let go by a writer
// that opens and closes it, so that the test ends either way.
template <typename Work> auto WithoutBlockingOn(const QString &fifo, Work work) -> decltype(work()) {
  auto running = std::async(std::launch::async, work);
  if (running.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "blocked on " << fifo.toStdString();
    while (running.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout) {
      const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0)
        ::close(fd);
    }
  }
  return running.get();
}
