#pragma once

// The convert command's core: every flight of the open folder through the writer of the chosen
// format. Which writer serves which family and format is one table (WriterFor); the writers
// themselves are one switch (WriterOf). The window only takes the snapshot and shows the messages.

#include "export/export_settings.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace skalorin::exporter {

// The converters a flight can go to.
enum class WriterKind {
  None,         // nothing is written (a ground-station folder with no format chosen)
  Kml,          // MacheKML (also packs the KMZ)
  Gpx,          // MacheGPX
  Dashware,     // MacheDash
  RaceRender,   // MacheRR
  Ccc,          // MacheCCC
  MavlinkTrack, // the MAVLink reader writes the track itself, in the chosen format
};

// The table of families and formats: a Breeze flight falls back to KML for the Dashware and CCC
// items and with no item chosen, an H501 flight for Dashware, RaceRender and CCC and with none
// chosen; the MAVLink families (11, 12) go to their reader whatever the format.
WriterKind WriterFor(int vehicleType, int outFormat);

// A writer of one flight.
using Writer = WriteOutcome (*)(const ExportFlight &flight, const ExportSettings &settings,
                                Reporter &reporter);
// The writer of a kind; null for None, MavlinkTrack and a kind whose writer is not built in.
Writer WriterOf(WriterKind kind);

// The log file of a flight by family: the telemetry CSV for the ground station, <key>.log for the
// Breeze, H501_<key>.csv, <key>.tlog for the H520, for the Mantis Q Sensor_<key>.txt or, when that
// does not exist, yuneec_<key>.log.
QString LogPathOf(const QString &folder, const QString &kpath, const QString &key, int vehicleType);

// The open folder as the run sees it, fixed for the whole run.
struct ConvertFolder {
  QString folder;                       // cbxLogDir
  QString kpath;                        // KPATH
  QStringList keys;                     // lbFlights, in list order
  int vehicleType = model::kVtTyphoonH; // V_TYPE: the family of every flight of the run
};

// The MAVLink reader with only its track output on, holding the options it writes with:
// (file, reporter) -> the reader's result. mavlink::TrackWriter makes it.
using MavlinkTrack = std::function<bool(const QString &file, Reporter &reporter)>;
// Told after each flight: (flights done, flights in all).
using ConvertProgress = std::function<void(int done, int total)>;

struct ConvertCounts {
  int written = 0, noFile = 0, exists = 0, missing = 0, failed = 0, tracks = 0;
  std::vector<int> mavlinkFlights; // flights (list indices) whose file went to the MAVLink reader
};

// btnConvClick's run over every flight: each goes to its writer, whose messages reach `reporter`; a
// flight that gives no file, or whose log cannot be read, never ends the run. A MAVLink flight whose
// file exists goes to `mavlinkTrack`, and status panel 5 then shows its file (for the Mantis Q also
// the last name tried when neither file exists); the counts name those flights.
ConvertCounts ConvertFlights(const ConvertFolder &folder, const ExportSettings &settings, Reporter &reporter,
                             const MavlinkTrack &mavlinkTrack = {}, const ConvertProgress &progress = {});

} // namespace skalorin::exporter
