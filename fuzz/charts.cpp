// The chart readers over any file's bytes: the height profiles of the three families, the quick
// charts' series of a column by each data source, and the range analysis over the details table of
// the same bytes. The first byte picks the family and the settings.
#include "charts/height_profile.h"
#include "charts/quick_charts.h"
#include "charts/range_analysis.h"
#include "details/details_load.h"
#include "model/reporter.h"
#include "support.h"

#include <QFile>

using namespace skalorin;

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
  return 0;
}
