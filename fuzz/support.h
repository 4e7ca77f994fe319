// Helpers shared by the fuzz targets.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace skalorin::fuzz {

// A property of the reader that the input broke: print it and abort, so libFuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                                     \
  do {                                                                                                       \
    if (!(cond)) {                                                                                           \
      std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                    \
      std::abort();                                                                                          \
    }                                                                                                        \
  } while (0)

// The input as bytes, without a copy; valid while libFuzzer's buffer lives.
inline QByteArray bytes(const uint8_t *data, size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Readers that take a path get the input through a scratch file, rewritten for every input, in a
// folder of the process's own (below TMPDIR, else /tmp; scratchFolder()). `name` may hold subfolders.
inline const QString &scratchFolder() {
  static const QString dir = [] {
    const QString d =
        QDir::tempPath() + QStringLiteral("/skalorin-fuzz-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(d);
    return d;
  }();
  return dir;
}

inline QString scratchFile(const uint8_t *data, size_t size, const QString &name = QStringLiteral("input")) {
  const QString path = scratchFolder() + QLatin1Char('/') + name;
  if (name.contains(QLatin1Char('/')))
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::abort();
  }
  return path;
}

} // namespace skalorin::fuzz
