// Opening a 100,000-record telemetry file in the details table: the loader, the table model and
// one screenful of cells, with and without the cell hints and colours, beside the physical limit of
// the same file; and scrolling the whole loaded table page by page with and without them.
#include "details/details_load.h"
#include "model/line_list.h"
#include "model/reporter.h"
#include "views/details_decorator.h"
#include "views/details_model.h"

#include "physical_limit.h"
#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr int kRecords = 100000;
constexpr int kPageRows = 40;

const QString &telemetryFile() {
  return BenchTelemetryFile(kRecords);
}

skalorin::details::LoadRequest loadRequest() {
  skalorin::details::LoadRequest request;
  request.fileName = telemetryFile();
  request.visibleRows = kPageRows;
  return request;
}

// The physical limit of the same file, on the one thread the loader runs on, beside each opening.
bool registerLimits(const char *subject) {
  bench_limit::RegisterLimits(
      subject, [] { return std::vector<std::string>{telemetryFile().toStdString()}; }, 1);
  return true;
}

const bool limits = registerLimits("BM_LoadIntoModelAndShowOneScreen");

// The same file read into the line list every text reader starts from.
void BM_LineListRead(benchmark::State &state) {
  const QString &path = telemetryFile();
  qint64 bytes = 0;
  for (auto _ : state) {
    skalorin::model::LineList lines;
    lines.load(path);
    benchmark::DoNotOptimize(lines.size());
    bytes += lines.bytes().size();
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_LineListRead)->Unit(benchmark::kMillisecond);

// The same read with the separator marks the loaders take each record's fields from, and a row for
// each line: the part of an opening that no record's fields add to.
void BM_LineListReadWithMarks(benchmark::State &state) {
  const QString &path = telemetryFile();
  qint64 bytes = 0;
  std::vector<int> rows;
  for (auto _ : state) {
    skalorin::model::LineList lines;
    rows.clear();
    lines.load(path, ',', [&](qsizetype first, qsizetype end, const skalorin::model::SeparatorMarks &) {
      for (qsizetype k = first; k < end; ++k)
        rows.push_back(int(k));
    });
    benchmark::DoNotOptimize(rows.data());
    bytes += lines.bytes().size();
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_LineListReadWithMarks)->Unit(benchmark::kMillisecond);

using Loader = skalorin::details::LoadResult (*)(const skalorin::details::LoadRequest &,
                                                 skalorin::Reporter &);

// The loader's opening of the file, the table model and one screenful of cells. The records are
// well formed: the loader reports none of them (no log line with its error tags, '9...).
void loadAndShowOneScreen(benchmark::State &state, const skalorin::details::LoadRequest &request, Loader load,
                          const char *errorTags) {
  {
    skalorin::RecordingReporter check;
    const skalorin::details::LoadResult result = load(request, check);
    if (result.table.rowCount() != kRecords + 1 || !check.lines.filter(errorTags).isEmpty()) {
      state.SkipWithError("the generated file is not well formed");
      return;
    }
  }
  skalorin::views::DetailsModel model;
  qint64 bytes = 0;
  for (auto _ : state) {
    skalorin::NullReporter quiet;
    skalorin::details::LoadResult result = load(request, quiet);
    model.setTable(std::move(result.table));
    qsizetype chars = 0;
    for (int r = 0; r < kPageRows; ++r)
      for (int c = 0; c < model.columnCount(); ++c)
        chars += model.index(r, c).data().toString().size();
    benchmark::DoNotOptimize(chars);
    bytes += QFile(request.fileName).size();
  }
  state.SetBytesProcessed(bytes);
}

void BM_LoadIntoModelAndShowOneScreen(benchmark::State &state) {
  loadAndShowOneScreen(state, loadRequest(), skalorin::details::AnzeigeCSV, "'90");
}
BENCHMARK(BM_LoadIntoModelAndShowOneScreen)->Unit(benchmark::kMillisecond);

// The same records of a flight that never flies and has no error flags: flight mode 16 and error flags 0
// in every one, so that the opening looks for the first position in flight and the first error flags
// in each record to the end, the most a record of the full view costs.
const QString &groundedFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath("Telemetry_1.csv");
    QFile in(telemetryFile()), out(p);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
      return p;
    out.write(in.readLine());
    while (!in.atEnd()) {
      QList<QByteArray> fields = in.readLine().split(',');
      fields[17] = "16";
      fields[20] = "0";
      out.write(fields.join(','));
    }
    return p;
  }();
  return path;
}

const bool groundedLimits = [] {
  bench_limit::RegisterLimits(
      "BM_LoadGroundedAndShowOneScreen",
      [] { return std::vector<std::string>{groundedFile().toStdString()}; }, 1);
  return true;
}();

void BM_LoadGroundedAndShowOneScreen(benchmark::State &state) {
  skalorin::details::LoadRequest request = loadRequest();
  request.fileName = groundedFile();
  loadAndShowOneScreen(state, request, skalorin::details::AnzeigeCSV, "'90");
}
BENCHMARK(BM_LoadGroundedAndShowOneScreen)->Unit(benchmark::kMillisecond);

// A Breeze log of as many records, ten a second: its nine header lines, then records of the 22 fields
// the Breeze app writes.
const QString &breezeFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath("1.log");
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly))
      return p;
    f.write(
        "YC Breeze log\r\nversion 2\r\nApp: Breeze Cam iOS\r\nline3\r\nline4\r\nDroneSN:BENCH01\r\nline6\r\n"
        "line7\r\ntime,x,flightMode,a,b,c,d,e,f,speed,alt,imu,lat,lon,takeoff,roll,pitch,yaw,motor,"
        "errorFlags,"
        "gps,battery\r\n");
    for (int i = 0; i < kRecords; ++i) {
      const int s = i / 10;
      f.write(QString::asprintf(
                  "2019-05-12 %02d:%02d:%02d,0,%d,%d,%d,0,%d,%d,%d,%d,%d,%d,%d,%d,1,%d,%d,%d,15,%d,%d,%d\r\n",
                  14 + s / 3600, s / 60 % 60, s % 60, i % 50 == 0 ? 0 : 3, 10 + i % 90, i % 20, 10 + i % 200,
                  10 + i % 700, 10 + i % 900, i % 400, 1200 + i % 3000, i % 64, 481234567 + i, 111234567 - i,
                  i % 9000 - 4500, i % 7000 - 3500, i % 36000, i % 40 == 0 ? 4 : 0, 0x8A, 200 - i / 1000)
                  .toLatin1());
    }
    return p;
  }();
  return path;
}

const bool breezeLimits = [] {
  bench_limit::RegisterLimits(
      "BM_LoadBreezeAndShowOneScreen", [] { return std::vector<std::string>{breezeFile().toStdString()}; },
      1);
  return true;
}();

// Opening a Breeze log of as many records: the loader, the table model and one screenful of cells.
void BM_LoadBreezeAndShowOneScreen(benchmark::State &state) {
  skalorin::details::LoadRequest request;
  request.fileName = breezeFile();
  request.visibleRows = kPageRows;
  loadAndShowOneScreen(state, request, skalorin::details::BrAnzeigeCSV, "'92");
}
BENCHMARK(BM_LoadBreezeAndShowOneScreen)->Unit(benchmark::kMillisecond);

// What the table's delegate asks of every cell it paints.
constexpr int kPaintRoles[] = {Qt::FontRole,       Qt::TextAlignmentRole, Qt::ForegroundRole,
                               Qt::CheckStateRole, Qt::DecorationRole,    Qt::DisplayRole,
                               Qt::BackgroundRole};

// One page of rows from firstRow painted, and the hint of the cell under the mouse.
qsizetype paintPage(const skalorin::views::DetailsModel &model, int firstRow) {
  qsizetype n = 0;
  const int last = std::min(model.rowCount(), firstRow + kPageRows);
  for (int r = firstRow; r < last; ++r)
    for (int c = 0; c < model.columnCount(); ++c) {
      const QModelIndex cell = model.index(r, c);
      for (int role : kPaintRoles)
        n += model.data(cell, role).isValid();
    }
  n += model.data(model.index(firstRow, 17), Qt::ToolTipRole).isValid();
  return n;
}

const bool colourLimits = registerLimits("BM_LoadWithColoursAndShowOneScreen");

// Opening with the hints and colours on: the load and the first screen painted with its colours.
void BM_LoadWithColoursAndShowOneScreen(benchmark::State &state) {
  const skalorin::details::LoadRequest request = loadRequest();
  skalorin::views::DetailsModel model;
  skalorin::views::DetailsDecorator decorator;
  model.setDecorator(&decorator);
  qint64 bytes = 0;
  for (auto _ : state) {
    skalorin::NullReporter quiet;
    model.setTable(skalorin::details::AnzeigeCSV(request, quiet).table);
    benchmark::DoNotOptimize(paintPage(model, 0));
    bytes += QFile(request.fileName).size();
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_LoadWithColoursAndShowOneScreen)->Unit(benchmark::kMillisecond);

// Every page of the loaded table painted once, top to bottom; arg 1: with the hints and colours, so
// that /1 over /0 is what they cost.
void BM_ScrollWholeTable(benchmark::State &state) {
  skalorin::NullReporter quiet;
  skalorin::views::DetailsModel model;
  model.setTable(skalorin::details::AnzeigeCSV(loadRequest(), quiet).table);
  skalorin::views::DetailsDecorator decorator;
  if (state.range(0))
    model.setDecorator(&decorator);
  qint64 cells = 0;
  for (auto _ : state) {
    for (int first = 0; first < model.rowCount(); first += kPageRows)
      benchmark::DoNotOptimize(paintPage(model, first));
    cells += qint64(model.rowCount()) * model.columnCount();
  }
  state.SetItemsProcessed(cells);
}
BENCHMARK(BM_ScrollWholeTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
