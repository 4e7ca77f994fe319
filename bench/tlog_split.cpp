// Splitting a 100 MB .tlog that holds two power-ups, beside a plain copy of the same bytes and the plain
// read with a line count.
#include "mav_support.h"
#include "physical_limit.h"

#include "mavlink/file_bytes.h"
#include "mavlink/tlog_split.h"
#include "model/atomic_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

namespace {

// Two 50 MB recordings one after the other: the clock starts again in the middle.
const QString &twoFlights() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString half = dir.filePath("half.tlog");
    bench_mav::writeTlog(half, 50);
    QFile in(half);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    const QString p = dir.filePath("two.tlog");
    QFile out(p);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    out.write(bytes);
    QFile::remove(half);
    return p;
  }();
  return path;
}

QString scratch(const QString &name) {
  return QFileInfo(twoFlights()).dir().filePath(name);
}

// The physical limit on the subject's one thread: the same bytes read into a page-aligned buffer, and
// read with their lines counted by memchr.
const bool limits = (bench_limit::RegisterLimits(
                         "BM_Split", [] { return std::vector<std::string>{twoFlights().toStdString()}; }, 1),
                     true);

// The plain copy: the file read whole and written whole to another file; with state.range(0) the
// written file is synced to the disk as every atomic write of the program is.
void BM_PlainCopy(benchmark::State &state) {
  qint64 bytes = 0;
  for (auto _ : state) {
    QFile in(twoFlights());
    in.open(QIODevice::ReadOnly);
    const QByteArray data = in.readAll();
    QFile out(scratch("copy.tlog"));
    out.open(QIODevice::WriteOnly);
    out.write(data);
    out.flush();
    if (state.range(0))
      ::fdatasync(out.handle());
    out.close();
    bytes += data.size();
    QFile::remove(scratch("copy.tlog"));
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PlainCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the split command does: the file mapped, its frames read and checked, the pieces planned and
// each written atomically as a new file.
void BM_Split(benchmark::State &state) {
  qint64 bytes = 0, pieces = 0;
  for (auto _ : state) {
    const auto file = skalorin::mavlink::FileBytes::open(twoFlights());
    const skalorin::mavlink::SplitPlan plan = skalorin::mavlink::PlanSplit(file->bytes());
    for (size_t k = 0; k < plan.pieces.size(); ++k) {
      const QString name = skalorin::mavlink::SplitPieceName(twoFlights(), int(k + 1));
      skalorin::model::WriteNewFileAtomic(name,
                                          skalorin::mavlink::SplitPieceParts(file->bytes(), plan.pieces[k]));
      QFile::remove(name);
    }
    pieces += qint64(plan.pieces.size());
    bytes += file->size();
  }
  state.SetBytesProcessed(bytes);
  state.counters["pieces"] = benchmark::Counter(double(pieces), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Split)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
