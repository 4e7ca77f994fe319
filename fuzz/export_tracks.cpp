// The KML and GPX converters over any log's bytes: every document they give is well-formed XML (a
// strict reader takes it whole) and holds one track point per point counted. The last byte picks
// the family and the settings; with its bit 6 the same bytes are also the flight's RemoteGPS file
// (ground height and the pilot's path).
#include "support.h"

#include "export/gpx_writer.h"
#include "export/kml_writer.h"
#include "flightlog/log_files.h"

#include <QFile>
#include <QXmlStreamReader>

using namespace skalorin;

namespace {

// Reads the whole document; the number of elements of that local name.
int CountElements(const QByteArray &doc, QStringView name) {
  QXmlStreamReader xml(doc);
  int count = 0;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
      ++count;
  FUZZ_CHECK(!xml.hasError());
  return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  const uint8_t choice = data[size - 1];
  const QByteArray bytes = fuzz::bytes(data, size - 1);

  static const int families[] = {model::kVtTyphoonH, model::kVtBreeze, model::kVtH501,
                                 model::kVtTyphoonHPlus};
  exporter::ExportFlight flight;
  flight.folder = fuzz::scratchFolder() + QLatin1Char('/');
  flight.key = QStringLiteral("2017-05-01_10-11-12");
  flight.vehicleType = families[choice % 4];
  flight.logPath = flight.folder + QStringLiteral("log");

  exporter::ExportSettings settings;
  settings.markers = choice & 4;
  settings.log.altitudeMode = (choice >> 3) % 3;
  settings.log.extrude = choice & 32;
  settings.log.cleanHPlus = choice & 128;
  settings.trackName = QString::fromUtf8(bytes.left(16));
  const QString remoteGps = flightlog::RemoteGPSFile(flight.folder, flight.key);
  if (choice & 64)
    fuzz::scratchFile(data, size - 1, QStringLiteral("RemoteGPS/RemoteGPS_") + flight.key + ".csv");
  else
    QFile::remove(remoteGps);

  NullReporter quiet;
  const exporter::TrackDocument kml = exporter::BuildKML(flight, settings, model::LineList(bytes), quiet);
  FUZZ_CHECK(kml.bytes.isEmpty() == (kml.points <= 10));
  if (!kml.bytes.isEmpty())
    FUZZ_CHECK(CountElements(kml.bytes, u"coord") == kml.points);

  const exporter::TrackDocument gpx = exporter::BuildGPX(flight, settings, model::LineList(bytes), quiet);
  FUZZ_CHECK(gpx.bytes.isEmpty() == (gpx.points <= 10));
  if (!gpx.bytes.isEmpty())
    FUZZ_CHECK(CountElements(gpx.bytes, u"trkpt") >= gpx.points);
  return 0;
}
