#pragma once

#include "export/export_settings.h"
#include "mavlink/file_bytes.h"
#include "mavlink/frame_reader.h"
#include "model/datetime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace skalorin {
class Reporter;
}

namespace skalorin::mavlink {

// What ShowSensorPlus reads from the window, passed in explicitly.
struct SensorPlusOptions {
  bool track = false;                                     // write a KML, KMZ or GPX track
  bool grid = false;                                      // the table display: rows, charts, summary, CSV
  bool emergencyScan = false;                             // only look for emergencies (problem scan)
  bool textOverview = false;                              // only collect the status texts (problem scan)
  std::vector<bool> filter = std::vector<bool>(13, true); // MAVmsg items: which decoders run in the table
  bool reduced = false;                                   // cbReduced: fewer log lines
  int baseLoad = 200;                      // speBaseLoad: base load in cA added to the measured current
  bool writeCsv = false;                   // cbMAVasCSV: write the CSV of the decoded values beside the file
  bool keepCsvRows = false;                // hand the CSV rows back (they are made only when wanted)
  exporter::ExportSettings exportSettings; // track format, name, altitude mode, styles, creator
  model::DateTime fileDate = 0;            // date of the flight; 0: the file's modification time
};

// One decoded CSV field set: index 1..80 (0 unused).
using SensorPlusFields = std::array<QString, 81>;

struct ChartPoint {
  double x = 0, y = 0;
};

// The chart feeds of the table display (x is the record's time of day).
struct SensorPlusCharts {
  // Height bars per landed state class: 0 in air, 1 taking off, 2 landing, 3 any other.
  std::array<std::vector<ChartPoint>, 4> heightBars;
  std::vector<ChartPoint> relativeAltitude, distance;     // height chart lines
  std::vector<ChartPoint> voltage, current, usedCapacity; // the three quick charts
};

// One point or comment of the track, in the order met.
struct TrackItem {
  enum Kind { Point, Comment } kind = Point;
  double lat = 0, lon = 0;
  QString altitude; // field 4 at the point
  QString time;     // "yyyy-mm-ddThh:nn:ssZ"
  QString comment;  // Comment: the text, "--" already replaced
};

struct SensorPlusResult {
  bool result = false;    // emergency found (or, in the text overview, a status text)
  bool emergency = false; // mark the flight's warning bit
  bool mantisQ = false;   // a quadrotor PX4 heartbeat was seen
  qint64 fileSize = 0;
  std::shared_ptr<const FileBytes> file; // kept for the table's rows
  std::vector<qint64> rows;              // table mode: offset of every frame shown
  FrameStats stats;
  SensorPlusCharts charts;
  std::vector<TrackItem> track;
  QString heightLine;   // "Höhe bei Null: ..." for the chart title, empty without a position
  int vehicleType = 0;  // the vehicle the file belongs to (model::kVt...), named by the title line
  QString titleLine;    // vehicle name and file name for the chart title
  QStringList csvLines; // the CSV rows (table mode), without the header
  QString csvFile;      // written CSV, empty when none
  QString trackFile;    // written track, empty when none
};

// Reads one MAVLink file frame by frame and decodes it as the options ask. The table rows are only
// the frames' offsets; their cells come from FrameTableCell when they are shown.
SensorPlusResult ShowSensorPlus(const QString &fileName, const SensorPlusOptions &options,
                                Reporter &reporter);
// The same over bytes in memory (fuzzing, tests); fileName names the outputs.
SensorPlusResult ShowSensorPlusBytes(std::shared_ptr<const FileBytes> file, const QString &fileName,
                                     const SensorPlusOptions &options, Reporter &reporter);

// Header of the 81 CSV columns ("Time" and the 80 field names).
QStringList PX4SensorCSVHeader();
// One CSV line: time and fields 1..80, quoted as RFC 4180 asks.
QString PX4SensorCSVLine(const QString &time, const SensorPlusFields &fields);

// The output next to the source: its name with the extension replaced by suffix (".csv").
QString OutputName(const QString &fileName, const QString &suffix);

} // namespace skalorin::mavlink
