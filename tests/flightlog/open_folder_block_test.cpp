#include <gtest/gtest.h>

#include "flightlog/open_folder.h"
#include "support/log_folder.h"
#include "support/qt_print.h"
#include "support/telemetry_rows.h"

using namespace skalorin;
using namespace skalorin::flightlog;

namespace {

QStringList Lines(const LogLines &run) {
  QStringList lines;
  for (qint64 i = 0; i < run.size(); ++i)
    lines << run.line(i);
  return lines;
}

} // namespace

// The block an opening leaves to its caller is the one it logs otherwise, line for line; the run
// tells its size before it writes a line.
TEST(OpenFolder, BlockLeftToTheCallerIsTheBlockItLogs) {
  LogFolder folder;
  for (int f = 1; f <= 3; ++f)
    folder.write(QStringLiteral("Telemetry/Telemetry_%1.csv").arg(f, 5, 10, QChar('0')),
                 telemetry_rows::Telemetry(telemetry_rows::GpsFlight(0, 4 + f)));
  RecordingReporter logged, left;
  const OpenedFolder opened = OpenFolder(folder.path(), {}, logged);
  OpenedFolder quiet = OpenFolder(folder.path(), {}, left, OverviewBlock::LeftToCaller);
  EXPECT_FALSE(left.lines.contains(QStringLiteral("{")));
  EXPECT_EQ(left.lines, logged.lines.mid(0, left.lines.size()));

  const auto run = OverviewBlockLines(std::make_shared<const Overview>(std::move(quiet.overview)));
  EXPECT_EQ(run->size(), 3 + 4);
  EXPECT_EQ(Lines(*run), logged.lines.mid(left.lines.size()));
  EXPECT_EQ(Lines(*run), OverviewDump(opened.overview));
}
