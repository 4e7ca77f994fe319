#pragma once

// For a test that holds a computed text to one kept in a file, line for line: with the named
// environment variable set, the file is written anew from the text instead (after a deliberate
// change of what the text shows) and the test is skipped.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

inline void ExpectLinesAsKept(const QStringList &lines, const QString &keptFile, const char *writeVariable) {
  if (qEnvironmentVariableIsSet(writeVariable)) {
    QFile f(keptFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((lines.join(u'\n') + u'\n').toUtf8());
    GTEST_SKIP() << "written: " << keptFile.toStdString();
  }
  QFile f(keptFile);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing " << keptFile.toStdString();
  const QStringList kept = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), kept.size());
  for (qsizetype i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].toStdString(), kept[i].toStdString()) << "line " << i + 1;
}
