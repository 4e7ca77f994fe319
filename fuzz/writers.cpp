// The Dashware, RaceRender and CCC writers over any log's bytes: as a ground-station telemetry file
// (all three) and as a Breeze log (RaceRender). The last byte sets the settings. A written output
// holds exactly the bytes the writer made (the CCC writer, which writes its list as it is made, the
// list of the log's way-points); any other outcome leaves no output and no scratch file.
#include "support.h"

#include "export/ccc.h"
#include "export/dashware.h"
#include "export/racerender.h"
#include "export/writer_common.h"
#include "model/file_writer.h"
#include "model/line_list.h"
#include "model/reporter.h"

#include <QDir>
#include <QFile>

using namespace skalorin;
using namespace skalorin::exporter;

namespace {

QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `made`: what a writer that gives no bytes wrote, when it wrote.
void check(const WriterResult &r, const QString &folder, const QStringList &before,
           const QByteArray &made = {}) {
  if (r.outcome == WriteOutcome::Written) {
    const QByteArray &bytes = r.bytes.isEmpty() ? made : r.bytes;
    FUZZ_CHECK(readAll(r.output) == bytes);
    FUZZ_CHECK(!bytes.isEmpty() && bytes.endsWith('\n'));
    QFile::remove(r.output);
  } else {
    FUZZ_CHECK(!QFile::exists(r.output));
  }
  FUZZ_CHECK(QDir(folder).entryList(QDir::Files | QDir::Hidden) == before);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  const uint8_t flags = data[size - 1];
  ExportSettings settings;
  settings.log.dashwAll = flags & 1;
  settings.log.cleanHPlus = flags & 2;
  settings.log.thunderbird = flags & 4;
  settings.distWP = 5 + (flags >> 3) * 6;
  NullReporter quiet;

  // A ground-station flight: the telemetry in Telemetry/, the outputs beside that folder.
  const QString key = QStringLiteral("00001");
  ExportFlight flight;
  flight.folder = fuzz::scratchFolder() + QLatin1Char('/');
  flight.kpath = QStringLiteral("Telemetry/");
  flight.key = key;
  flight.logPath = fuzz::scratchFile(data, size - 1, QStringLiteral("Telemetry/Telemetry_") + key + ".csv");
  const QString folder = fuzz::scratchFolder();
  const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  const struct {
    WriterResult (*writer)(const ExportFlight &, const ExportSettings &, Reporter &, model::FileWriter &);
    int format;
  } writers[] = {{MacheDash, kFormatDashware}, {MacheRR, kFormatRaceRender}, {MacheCCC, kFormatCcc}};
  for (const auto &w : writers) {
    settings.outFormat = w.format;
    const WriterResult r = w.writer(flight, settings, quiet, model::AtomicWriter());
    QByteArray made;
    if (w.format == kFormatCcc && r.outcome == WriteOutcome::Written) {
      const model::LineList log(readAll(flight.logPath));
      made = CCCDocument(CCCWaypoints(log, WriterContext(flight, settings), settings.distWP, quiet));
    }
    check(r, folder, before, made);
  }

  // The same bytes as a Breeze log, to RaceRender: "#<key>_rr.csv" in the log's folder.
  ExportFlight breeze = flight;
  breeze.vehicleType = model::kVtBreeze;
  breeze.key = QStringLiteral("17");
  breeze.logPath = fuzz::scratchFile(data, size - 1, QStringLiteral("Breeze/17.log"));
  settings.outFormat = kFormatRaceRender;
  const QString breezeFolder = folder + QStringLiteral("/Breeze");
  const QStringList breezeBefore = QDir(breezeFolder).entryList(QDir::Files | QDir::Hidden);
  check(MacheRR(breeze, settings, quiet), breezeFolder, breezeBefore);
  return 0;
}
