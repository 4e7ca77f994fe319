#include "app/app_log.h"

#include "physical_limit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

// Logging many lines (a hex dump, a decoder's records) into the application log, beside the text
// editor's own line-by-line append as the baseline.
namespace {

const QString Line =
    QStringLiteral("00001000  41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP");

// Appends the lines, then lets the GUI run its events once, as a long operation does when it ends.
template <class View>
void appendLines(benchmark::State &state, View &view, void (View::*append)(const QString &)) {
  view.resize(800, 500);
  view.show();
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i)
      (view.*append)(Line);
    QApplication::processEvents();
    state.PauseTiming();
    view.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainTextAppend(benchmark::State &state) {
  QPlainTextEdit view;
  appendLines(state, view, &QPlainTextEdit::appendPlainText);
}
BENCHMARK(BM_PlainTextAppend)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_AppLogAppend(benchmark::State &state) {
  skalorin::app::AppLogView view(QStringLiteral("AppLog"));
  appendLines(state, view, &skalorin::app::AppLogView::appendLine);
}
BENCHMARK(BM_AppLogAppend)->Arg(20000)->Unit(benchmark::kMillisecond);

// The physical limit of the same 20,000 lines as bytes, on the one thread the log is filled on.
const bool limits = (bench_limit::RegisterLimits(
                         "BM_AppLogAppend/20000",
                         [] {
                           static const std::string file = bench_limit::FileOf(
                               QString(Line + QLatin1Char('\n')).repeated(20000).toUtf8());
                           return std::vector<std::string>{file};
                         },
                         1),
                     true);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
