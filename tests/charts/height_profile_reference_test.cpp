#include "charts/height_profile.h"

#include "details/details_load.h"
#include "model/reporter.h"
#include "support/kept_lines.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "support/varied_flights.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <cstring>

using namespace skalorin;

// Every point (time, value and row, to the bit), title line, colour and message of the height
// profiles of varied flights of the three text-log families, against the texts kept in
// data/height_profile_reference.txt: a faster profile must not move a single point. After a
// deliberate change of what the chart shows, write the file anew:
//   SKALORIN_WRITE_HEIGHT_REFERENCE=1 build/tests/test_charts --gtest_filter='HeightProfileReference*'
namespace {

const QString kReference =
    QStringLiteral(SKALORIN_SOURCE_DIR "/tests/charts/data/height_profile_reference.txt");

enum class Family { Telemetry, Breeze, H501 };

struct Subject {
  Family family;
  int flight;
  int vehicleType = 5; // before the load
  bool percent = false;
  model::SpeedUnit unit = model::SpeedUnit::MetresPerSecond;
  double ground = 0; // Thunderbird ground height
};

std::vector<Subject> Subjects() {
  std::vector<Subject> out;
  for (int f = 1; f <= 30; ++f)
    out.push_back({Family::Telemetry, f});
  out.push_back({Family::Telemetry, 4, 5, true});
  out.push_back({Family::Telemetry, 5, 5, false, model::SpeedUnit::MilesPerHour});
  out.push_back(
      {Family::Telemetry, 9, model::kVtThunderbird, false, model::SpeedUnit::MetresPerSecond, 12.5});
  out.push_back({Family::Telemetry, 10, model::kVtThunderbird, true, model::SpeedUnit::MilesPerHour, 0});
  for (int f = 1; f <= 6; ++f)
    out.push_back({Family::Breeze, f, model::kVtBreeze});
  for (int f = 1; f <= 6; ++f)
    out.push_back({Family::H501, f, model::kVtH501, f == 2});
  return out;
}

// A 64-bit FNV-1a digest of the bytes of a series, so that the kept text stays small.
template <class T> void Mix(quint64 &h, const std::vector<T> &values) {
  const auto *bytes = reinterpret_cast<const unsigned char *>(values.data());
  for (std::size_t i = 0; i < values.size() * sizeof(T); ++i)
    h = (h ^ bytes[i]) * 0x100000001B3ull;
}

QString Bits(double v) {
  quint64 b = 0;
  std::memcpy(&b, &v, sizeof b);
  return QString::number(b, 16);
}

QString Series(const QString &name, const charts::ChartSeries &s) {
  quint64 h = 0xCBF29CE484222325ull;
  Mix(h, s.x);
  Mix(h, s.y);
  Mix(h, s.row);
  QString line = name + QStringLiteral(" n=%1 #%2").arg(s.size()).arg(h, 16, 16, QChar('0'));
  if (!s.empty())
    line += QStringLiteral(" first=%1,%2,%3 last=%4,%5,%6")
                .arg(Bits(s.x.front()), Bits(s.y.front()))
                .arg(s.row.front())
                .arg(Bits(s.x.back()), Bits(s.y.back()))
                .arg(s.row.back());
  return line;
}

// The subject's file written into the folder; its path.
QString Written(LogFolder &folder, const Subject &subject) {
  QString name;
  QByteArray bytes;
  switch (subject.family) {
  case Family::Telemetry:
    name = QStringLiteral("Telemetry_%1.csv").arg(subject.flight);
    bytes = varied_flights::TelemetryFlight(subject.flight);
    break;
  case Family::Breeze:
    name = QStringLiteral("%1.log").arg(subject.flight);
    bytes = varied_flights::BreezeFlight(subject.flight);
    break;
  case Family::H501:
    name = QStringLiteral("H501_%1.csv").arg(subject.flight);
    bytes = varied_flights::H501Flight(subject.flight);
    break;
  }
  folder.write(name, bytes);
  return folder.path() + QLatin1Char('/') + name;
}

details::LoadRequest Request(const QString &fileName, const Subject &subject) {
  details::LoadRequest request;
  request.fileName = fileName;
  request.vehicleType = subject.vehicleType;
  request.thunderbird = subject.vehicleType == model::kVtThunderbird;
  return request;
}

// What the builders get besides the lines: the subject's settings.
charts::HeightInput Settings(const Subject &subject, const QString &fileName) {
  charts::HeightInput in;
  in.fileName = fileName;
  in.context.settings.speedUnit = subject.unit;
  in.context.settings.thunderbird = subject.vehicleType == model::kVtThunderbird;
  in.percent = subject.percent;
  const double ground = subject.ground;
  in.groundHeight = [ground](Reporter &) { return ground; };
  return in;
}

// Every point, title line, colour and message of a profile; the folder's path left out.
QStringList Described(const charts::HeightProfile &p, const RecordingReporter &reporter,
                      const QString &folder) {
  QStringList lines;
  for (std::size_t c = 0; c < p.bars.size(); ++c)
    lines << Series(QStringLiteral("bars%1").arg(c + 1), p.bars[c]);
  lines << Series(QStringLiteral("battery"), p.battery) << Series(QStringLiteral("altitude"), p.altitude);
  lines << QStringLiteral("title ") + p.title.join(QStringLiteral(" | "));
  lines << QStringLiteral("colour %1 warning %2 type %3 mode %4 lines %5 peak %6 ground %7")
               .arg(p.batteryColour, 6, 16, QChar('0'))
               .arg(p.warningLine)
               .arg(p.vehicleType)
               .arg(p.fModeColumn)
               .arg(p.lineCount)
               .arg(Bits(p.peak), Bits(p.ground));
  const QString dir = folder + QLatin1Char('/');
  for (const auto &[panel, text] : reporter.statusCalls)
    lines << QStringLiteral("status %1 ").arg(panel) + QString(text).replace(dir, QString());
  for (const QString &line : reporter.lines)
    lines << QStringLiteral("log ") + QString(line).replace(dir, QString());
  return lines;
}

// The profile of a subject as the window makes it: the details table of the file first, its rows
// for the points.
QStringList Shown(const Subject &subject) {
  LogFolder folder;
  const details::LoadRequest request = Request(Written(folder, subject), subject);
  NullReporter quiet;
  const details::LoadResult loaded = subject.family == Family::Breeze ? details::BrAnzeigeCSV(request, quiet)
                                     : subject.family == Family::H501
                                         ? details::H501AnzeigeCSV(request, quiet)
                                         : details::AnzeigeCSV(request, quiet);
  QStringList lines{QStringLiteral("## %1 %2 type %3 percent %4 unit %5 ground %6")
                        .arg(int(subject.family))
                        .arg(subject.flight)
                        .arg(subject.vehicleType)
                        .arg(subject.percent)
                        .arg(int(subject.unit))
                        .arg(subject.ground)};
  if (!loaded.table.lines() || loaded.table.lines()->isEmpty()) {
    lines << QStringLiteral("no table");
    return lines;
  }
  const std::vector<int> rows = charts::RowsOfLines(loaded.table);
  charts::HeightInput in = Settings(subject, request.fileName);
  in.lines = loaded.table.lines().get();
  in.context.vehicleType = loaded.vehicleType.value_or(subject.vehicleType);
  if (subject.vehicleType == model::kVtThunderbird)
    in.context.vehicleType = model::kVtThunderbird; // the option makes a Typhoon H file a Thunderbird's
  in.context.androidUtc = loaded.table.context.androidUtc;
  in.rows = &rows;
  RecordingReporter reporter;
  const charts::HeightProfile p = subject.family == Family::Breeze ? charts::BrHDiagramm(in, reporter)
                                  : subject.family == Family::H501 ? charts::H501HDiagramm(in, reporter)
                                                                   : charts::HDiagramm(in, reporter);
  return lines << Described(p, reporter, folder.path());
}

} // namespace

TEST(HeightProfileReference, EveryPointAsKept) {
  const ZoneGuard zone("Europe/Berlin"); // the Android Breeze logs' times are moved to local time
  QStringList all;
  for (const Subject &s : Subjects())
    all << Shown(s);
  ExpectLinesAsKept(all, kReference, "SKALORIN_WRITE_HEIGHT_REFERENCE");
}

// The profile the details load collects while it reads the file is the one built from the table's
// lines afterwards, point for point and message for message: for the varied flights, for headerless
// files, and with the ground height's messages told where the profile tells them.
TEST(HeightProfileReference, CollectedInTheLoadAsFromTheLines) {
  const ZoneGuard zone("Europe/Berlin");
  struct Case {
    Subject subject;
    bool headerless = false; // the file without its first line: an old H920 file's form
    bool cleanHPlus = true;  // the chart's cleaning (the load cleans)
    QByteArray bytes;        // in place of the subject's flight
  };
  std::vector<Case> cases;
  for (const Subject &s : Subjects())
    if (s.family == Family::Telemetry)
      cases.push_back({s});
  cases.push_back({{Family::Telemetry, 5}, true});
  cases.push_back({{Family::Telemetry, 15, 5, true}, true});
  cases.push_back({{Family::Telemetry, 3}, false, false}); // an H Plus file: the table hides its E7 records
  // A Thunderbird's peak and GPS are read from every record, those too short for the table too.
  using telemetry_rows::Rec;
  QByteArray thunder = telemetry_rows::kHeader + "\r\n";
  for (const Rec &r : {Rec{0, 3, 10, 0, 0}, Rec{1, 3, 60, 48.1, 11.5}, Rec{2, 3, 20, 48.1, 11.5}})
    thunder += telemetry_rows::Line(r) + "\r\n";
  const QByteArray shortRecord = telemetry_rows::Line(Rec{3, 3, 300, 48.2, 11.6});
  thunder += shortRecord.split(',').mid(0, 5).join(',') + "\r\n"; // up to the altitude
  cases.push_back(
      {{Family::Telemetry, 100, model::kVtThunderbird, false, model::SpeedUnit::MetresPerSecond, 30},
       false,
       true,
       thunder});
  for (const Case &c : cases) {
    const Subject &subject = c.subject;
    SCOPED_TRACE(QStringLiteral("flight %1 type %2 headerless %3 cleaning %4")
                     .arg(subject.flight)
                     .arg(subject.vehicleType)
                     .arg(c.headerless)
                     .arg(c.cleanHPlus)
                     .toStdString());
    LogFolder folder;
    QString file;
    if (c.bytes.isEmpty()) {
      file = Written(folder, subject);
    } else {
      folder.write(QStringLiteral("Telemetry_1.csv"), c.bytes);
      file = folder.path() + QStringLiteral("/Telemetry_1.csv");
    }
    if (c.headerless) {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QByteArray bytes = f.readAll();
      f.close();
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(bytes.mid(bytes.indexOf('\n') + 1));
    }
    charts::HeightInput settings = Settings(subject, file);
    settings.context.settings.cleanHPlus = c.cleanHPlus;
    const double ground = subject.ground;
    settings.groundHeight = [ground](Reporter &r) {
      r.log(QStringLiteral("ground asked"));
      return ground;
    };
    charts::HeightCollector collector(settings);
    details::LoadRequest request = Request(file, subject);
    request.collector = &collector;
    RecordingReporter loading;
    details::LoadResult loaded = details::AnzeigeCSV(request, loading);
    ASSERT_TRUE(collector.collected(loaded.table.lines()));
    // The table and what the load says are those of a load that collects nothing.
    request.collector = nullptr;
    RecordingReporter plainLoading;
    details::LoadResult plain = details::AnzeigeCSV(request, plainLoading);
    EXPECT_EQ(loaded.table.rows(), plain.table.rows());
    EXPECT_EQ(loaded.table.context.realSense, plain.table.context.realSense);
    EXPECT_EQ(loaded.errorSearch, plain.errorSearch);
    EXPECT_EQ(loaded.firstErrorRow, plain.firstErrorRow);
    EXPECT_EQ(loading.lines, plainLoading.lines);
    EXPECT_EQ(loading.statusCalls, plainLoading.statusCalls);
    RecordingReporter collected, fromLines;
    const charts::HeightProfile got = collector.finish(collected);

    // As the window builds it from the table: the vehicle type the load found, the table's rows.
    const std::vector<int> rows = charts::RowsOfLines(loaded.table);
    charts::HeightInput in = settings;
    in.lines = loaded.table.lines().get();
    in.rows = &rows;
    in.context.vehicleType = quint8(loaded.vehicleType.value_or(subject.vehicleType));
    const charts::HeightProfile want = charts::HDiagramm(in, fromLines);
    EXPECT_EQ(Described(got, collected, folder.path()), Described(want, fromLines, folder.path()));
  }
}

// Only a full view of the telemetry feeds a collector: the filter view and the other sources leave it
// without records, and the window builds the profile from the lines.
TEST(HeightProfileReference, CollectedOnlyInTheFullTelemetryView) {
  const Subject subject{Family::Telemetry, 1};
  LogFolder folder;
  const QString file = Written(folder, subject);
  for (auto [mode, source] : {std::pair(model::LoadMode::Filter, model::DataSource::Telemetry),
                              std::pair(model::LoadMode::All, model::DataSource::RemoteGps)}) {
    charts::HeightCollector collector(Settings(subject, file));
    details::LoadRequest request = Request(file, subject);
    request.mode = mode;
    request.source = source;
    request.searchText = QStringLiteral("3");
    request.collector = &collector;
    NullReporter quiet;
    const details::LoadResult loaded = details::AnzeigeCSV(request, quiet);
    EXPECT_FALSE(collector.collected(loaded.table.lines()));
  }
}
