#include <gtest/gtest.h>

#include "flightlog/folder_probe.h"
#include "flightlog/overview.h"
#include "support/kept_lines.h"
#include "support/varied_flights.h"
#include "support/zone_guard.h"

#include <QFile>
#include <QStringList>

#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

using namespace skalorin;
using namespace skalorin::flightlog;

// Every cell, warning mark and row form of the overviews of the demo folders and of folders of
// varied flights, against the texts kept in data/overview_reference.txt. Faster scanning must not
// move a single digit. After a deliberate change of what the overview shows, write the file anew:
//   SKALORIN_WRITE_OVERVIEW_REFERENCE=1 build/tests/test_flightlog --gtest_filter='OverviewReference*'
namespace {

const QString kReference = QStringLiteral(SKALORIN_SOURCE_DIR "/tests/flightlog/data/overview_reference.txt");

struct Subject {
  QString name;
  std::function<QString()> folder; // the folder's path; made on first use
  model::LogSettings settings;
};

QString Sample(const char *name) {
  return QStringLiteral(SKALORIN_SOURCE_DIR "/samples/") + QLatin1String(name);
}

// The varied folders, written once for the whole test.
QString Varied(int family) {
  static std::unique_ptr<LogFolder> folders[3];
  if (!folders[family]) {
    folders[family] = std::make_unique<LogFolder>();
    if (family == 0)
      varied_flights::WriteTelemetryFolder(*folders[family], 90);
    else if (family == 1)
      varied_flights::WriteBreezeFolder(*folders[family], 16);
    else
      varied_flights::WriteH501Folder(*folders[family], 16);
  }
  return folders[family]->path();
}

model::LogSettings Imperial() {
  model::LogSettings s;
  s.speedUnit = skalorin::model::SpeedUnit::MilesPerHour;
  return s;
}
model::LogSettings Uncleaned() {
  model::LogSettings s;
  s.cleanHPlus = false;
  return s;
}
model::LogSettings Thunderbird() {
  model::LogSettings s;
  s.thunderbird = true;
  return s;
}

std::vector<Subject> Subjects() {
  return {
      {"samples/FlightLog", [] { return Sample("FlightLog"); }, {}},
      {"samples/FlightLog imperial", [] { return Sample("FlightLog"); }, Imperial()},
      {"samples/Breeze", [] { return Sample("Breeze"); }, {}},
      {"samples/H501", [] { return Sample("H501"); }, {}},
      {"varied telemetry", [] { return Varied(0); }, {}},
      {"varied telemetry imperial", [] { return Varied(0); }, Imperial()},
      {"varied telemetry uncleaned", [] { return Varied(0); }, Uncleaned()},
      {"varied telemetry thunderbird", [] { return Varied(0); }, Thunderbird()},
      {"varied Breeze", [] { return Varied(1); }, {}},
      {"varied Breeze imperial", [] { return Varied(1); }, Imperial()},
      {"varied H501", [] { return Varied(2); }, {}},
  };
}

QString Bits(double v) {
  quint64 b = 0;
  std::memcpy(&b, &v, sizeof b);
  return QString::number(b, 16);
}

// The overview of a subject as lines of text: the cells of each row between tabs, then its
// warning bits, row form, route and duration.
QStringList Shown(const Subject &subject) {
  NullReporter quiet;
  const QString folder = subject.folder();
  const FolderProbe probe = CheckNumTurns(folder, subject.settings.thunderbird ? 14 : 5, quiet);
  const Overview overview = BuildOverview(folder, probe, subject.settings, quiet);
  QStringList lines{QStringLiteral("## ") + subject.name};
  const std::vector<OverviewCells> table = overview.table();
  for (std::size_t r = 0; r < table.size(); ++r) {
    QStringList cells(table[r].begin(), table[r].end());
    const bool flight = r >= 1 && r <= overview.rows.size();
    if (flight) {
      const OverviewRow &row = overview.rows[r - 1];
      // The route and the duration behind the totals, to the last bit.
      cells << QStringLiteral("#%1").arg(row.warnBits, 0, 16) << QString::number(int(row.form))
            << Bits(row.routeMetres) << Bits(row.durationDays);
    }
    lines << cells.join(u'\t');
  }
  return lines;
}

} // namespace

TEST(OverviewReference, EveryCellAsKept) {
  const ZoneGuard zone("Europe/Berlin"); // the local times of the Breeze logs depend on the zone
  QStringList all;
  for (const Subject &s : Subjects())
    all << Shown(s);
  ExpectLinesAsKept(all, kReference, "SKALORIN_WRITE_OVERVIEW_REFERENCE");
}
