#pragma once
// The physical limit every benchmark here is measured against, in the same run and on the same
// number of threads as its subject: the same bytes read from their files into a page-aligned
// buffer, and the same bytes read and their lines counted with memchr. A subject's time over these
// two is the distance it has left to go.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace bench_limit {

// A buffer that starts on a page boundary and grows as needed.
class AlignedBuffer {
public:
  AlignedBuffer() = default;
  AlignedBuffer(const AlignedBuffer &) = delete;
  AlignedBuffer &operator=(const AlignedBuffer &) = delete;
  ~AlignedBuffer() { std::free(data_); }
  char *reserve(std::size_t size) {
    if (size > capacity_) {
      std::free(data_);
      capacity_ = (size + 4095) / 4096 * 4096;
      if (posix_memalign(reinterpret_cast<void **>(&data_), 4096, capacity_) != 0)
        std::abort();
    }
    return data_;
  }
  char *data() const { return data_; }

private:
  char *data_ = nullptr;
  std::size_t capacity_ = 0;
};

// The whole file read with read(2) into the buffer; its size, -1 when it cannot be read.
inline long long ReadWhole(const std::string &path, AlignedBuffer &buffer) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0)
    return -1;
  const off_t size = ::lseek(fd, 0, SEEK_END);
  char *data = buffer.reserve(std::size_t(size) + 1);
  long long got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, data + got, std::size_t(size - got), got);
    if (n <= 0)
      break;
    got += n;
  }
  ::close(fd);
  return got;
}

inline long long CountLines(const char *data, long long size) {
  long long lines = 0;
  const char *end = data + size;
  for (const char *p = data; p < end; ++lines) {
    p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)));
    if (!p)
      break;
    ++p;
  }
  return lines;
}

// Runs job(i, buffer) for every i below `count` on `threads` threads, each with a buffer of its own.
template <typename Job> void OnThreads(int count, int threads, Job job) {
  std::atomic<int> next{0};
  auto worker = [&] {
    thread_local AlignedBuffer buffer; // kept, so that a run measures reading, not faulting pages in
    for (int i = next++; i < count; i = next++)
      job(i, buffer);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t)
    pool.emplace_back(worker);
  worker();
  for (std::thread &t : pool)
    t.join();
}

using FileList = std::function<std::vector<std::string>()>;

// The two references over `files` on `threads` threads, registered under `subject` so that they
// sort beside it: <subject>/limit_read and <subject>/limit_read_memchr_lines.
inline void RegisterLimits(const std::string &subject, FileList files, int threads) {
  for (const bool countLines : {false, true}) {
    const std::string name = subject + (countLines ? "/limit_read_memchr_lines" : "/limit_read");
    auto *b =
        benchmark::RegisterBenchmark(name.c_str(), [files, threads, countLines](benchmark::State &state) {
          const std::vector<std::string> paths = files();
          long long bytes = 0, lines = 0;
          for (auto _ : state) {
            std::atomic<long long> readBytes{0}, readLines{0};
            OnThreads(int(paths.size()), threads, [&](int i, AlignedBuffer &buffer) {
              const long long n = ReadWhole(paths[std::size_t(i)], buffer);
              readBytes += n;
              if (countLines && n > 0)
                readLines += CountLines(buffer.data(), n);
              benchmark::DoNotOptimize(buffer.data());
            });
            bytes += readBytes;
            lines += readLines;
          }
          benchmark::DoNotOptimize(lines);
          state.SetBytesProcessed(bytes);
          state.counters["threads"] = threads;
        });
    b->Unit(benchmark::kMillisecond);
    if (threads > 1) // the subject is timed by the wall clock too
      b->UseRealTime();
  }
}

// Peak resident memory from now on: the kernel's mark is set back to the present size.
inline void ResetPeakMemory() {
  if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// Peak resident memory (VmHWM) in MiB since the last reset.
inline double PeakMemoryMiB() {
  double kib = 0;
  if (FILE *f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmHWM: %lf", &kib) == 1)
        break;
    std::fclose(f);
  }
  return kib / 1024;
}

// Bytes that a subject works on in memory, kept in a file of their own for the references.
inline std::string FileOf(const QByteArray &bytes) {
  static QTemporaryDir dir;
  static int n = 0;
  const QString path = dir.filePath(QStringLiteral("bytes_%1").arg(++n));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    std::abort();
  return path.toStdString();
}

} // namespace bench_limit
