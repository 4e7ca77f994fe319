#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

// A file that a folder listing finds but that cannot be opened, whatever the rights of the user
// running the test: its full path is longer than the system takes, while the folder's own path and
// the short names beside it stay within it.
class UnopenableFile {
public:
  // Makes the file `name` (200 characters or so at most) deep below `base`.
  UnopenableFile(const QString &base, const QByteArray &name, const QByteArray &data) : name_(name) {
    QString deep = base;
    while (deep.size() < 4000)
      deep += '/' + QString(200, 'd');
    EXPECT_TRUE(QDir().mkpath(deep));
    deep_ = deep;
    dirFd_ = ::open(QFile::encodeName(deep_).constData(), O_RDONLY | O_DIRECTORY);
    EXPECT_GE(dirFd_, 0);
    const int fd = ::openat(dirFd_, name_.constData(), O_CREAT | O_WRONLY, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, data.constData(), size_t(data.size())), data.size());
    ::close(fd);
    EXPECT_FALSE(QFile(path()).open(QIODevice::ReadOnly));
  }
  ~UnopenableFile() {
    // A temporary folder cannot remove what it cannot name.
    ::unlinkat(dirFd_, name_.constData(), 0);
    ::close(dirFd_);
  }
  UnopenableFile(const UnopenableFile &) = delete;
  UnopenableFile &operator=(const UnopenableFile &) = delete;

  QString folder() const { return deep_; }
  QString path() const { return deep_ + '/' + QString::fromLatin1(name_); }

private:
  QByteArray name_;
  QString deep_;
  int dirFd_ = -1;
};
