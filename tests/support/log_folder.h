#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A temporary log folder that tests fill file by file (subfolders are made as needed).
class LogFolder {
public:
  LogFolder() { EXPECT_TRUE(dir_.isValid()); }
  QString path() const { return dir_.path(); }
  void write(const QString &name, const QByteArray &data) {
    const QString full = dir_.filePath(name);
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << full.toStdString();
    f.write(data);
  }

private:
  QTemporaryDir dir_;
};
