// The chart readers over any file's bytes: the height profiles of the three families, the quick
// charts' series of a column by each data source, and the range analysis over the details table of
// the same bytes, and the height profile a telemetry load collects against the one its table's lines
// give. The first byte picks the family and the settings.
#include "charts/height_profile.h"
#include "charts/quick_charts.h"
#include "charts/range_analysis.h"
#include "details/details_load.h"
#include "model/reporter.h"
#include "support.h"

#include <QFile>

#include <cstring>

using namespace skalorin;

namespace {

// What a reporter is told, in order: the lines and status texts.
class Said : public skalorin::Reporter {
public:
  QStringList lines;
  void status(int panel, const QString &text) override { lines << QString::number(panel) + text; }
  void log(const QString &line) override { lines << line; }
};

template <typename T> bool SameBits(const std::vector<T> &a, const std::vector<T> &b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameSeries(const charts::ChartSeries &a, const charts::ChartSeries &b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.row, b.row);
}

// The profile a telemetry load collects is the one the lines of its table give, to the bit, with the
// same messages.
void CheckCollected(const charts::HeightInput &settings, const details::LoadRequest &request) {
  charts::HeightCollector collector(settings);
  details::LoadRequest collecting = request;
  collecting.collector = &collector;
  NullReporter quiet;
  const details::LoadResult loaded = details::AnzeigeCSV(collecting, quiet);
  if (!collector.collected(loaded.table.lines()))
    return;
  Said collectedSaid, fromLinesSaid;
  const charts::HeightProfile got = collector.finish(collectedSaid);
  const std::vector<int> rows = charts::RowsOfLines(loaded.table);
  charts::HeightInput in = settings;
  in.lines = loaded.table.lines().get();
  in.rows = &rows;
  if (loaded.vehicleType)
    in.context.vehicleType = quint8(*loaded.vehicleType);
  const charts::HeightProfile want = charts::HDiagramm(in, fromLinesSaid);
  for (std::size_t i = 0; i < got.bars.size(); ++i)
    FUZZ_CHECK(SameSeries(got.bars[i], want.bars[i]));
  FUZZ_CHECK(SameSeries(got.battery, want.battery));
  FUZZ_CHECK(SameSeries(got.altitude, want.altitude));
  FUZZ_CHECK(got.title == want.title);
  FUZZ_CHECK(got.batteryColour == want.batteryColour && got.vehicleType == want.vehicleType);
  FUZZ_CHECK(std::memcmp(&got.peak, &want.peak, sizeof got.peak) == 0);
  FUZZ_CHECK(collectedSaid.lines == fromLinesSaid.lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2)
    return 0;
  const uint8_t pick = data[0];
  const QByteArray bytes = fuzz::bytes(data + 1, size - 1);
  const model::LineList lines(bytes);
  NullReporter quiet;
  static constexpr int kTypes[] = {1, 3, 5, 10, 14, 90, 91, 2};
  charts::HeightInput in;
  in.lines = &lines;
  in.fileName = QStringLiteral("file.csv");
  in.context.vehicleType = kTypes[pick & 7];
  in.context.fModeColumn = 17 + ((pick >> 3) & 3);
  in.context.settings.speedUnit = skalorin::model::SpeedUnit((pick >> 5) % 3);
  in.percent = pick & 0x80;
  in.groundHeight = [](skalorin::Reporter &) { return 200.0; };
  const std::vector<int> rows(std::size_t(lines.size() / 2), 1);
  in.rows = &rows; // shorter than the file on purpose
  for (const charts::HeightProfile &p :
       {charts::HDiagramm(in, quiet), charts::BrHDiagramm(in, quiet), charts::H501HDiagramm(in, quiet)}) {
    FUZZ_CHECK(p.battery.x.size() == p.battery.y.size() && p.battery.y.size() == p.battery.row.size());
    FUZZ_CHECK(p.altitude.x.size() == p.altitude.row.size());
  }
  for (int source : {0, 1, 2, 90, 91}) {
    const QStringList header = model::SplitFields(lines.text(source == 90 ? 8 : 0));
    for (const QString &column :
         {header.value(1 + pick % 7), QStringLiteral("altitude"), QStringLiteral("lat")})
      charts::SchnellSeries(lines, column, source, in.context);
  }

  // The range analysis over the table the loaders make of the bytes.
  const QString file = fuzz::scratchFolder() + QStringLiteral("/Telemetry_1.csv");
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly))
    return 0;
  out.write(bytes);
  out.close();
  details::LoadRequest request;
  request.fileName = file;
  request.source = skalorin::model::DataSource((pick >> 1) % 3);
  const details::LoadResult loaded =
      (pick & 1) ? details::BrAnzeigeCSV(request, quiet) : details::AnzeigeCSV(request, quiet);
  charts::AnalyseInput a;
  a.firstRow = 1 + pick % 5;
  a.count = 5;
  a.source = request.source;
  a.vehicleType = (pick & 1) ? 90 : kTypes[pick & 7];
  charts::Analyse(loaded.table, a);

  // The height chart's profile collected in a full telemetry load.
  if (!(pick & 1) && request.source == skalorin::model::DataSource::Telemetry) {
    in.fileName = file;
    request.vehicleType = in.context.vehicleType;
    CheckCollected(in, request);
  }
  return 0;
}
