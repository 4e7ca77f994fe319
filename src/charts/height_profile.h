#pragma once

// The height profile of a flight: one bar per record in the colour class of its flight mode, the
// altitude and battery lines, and the title with the peak height and warnings, computed from the
// log's lines for the three text-log families.

#include "charts/chart_series.h"
#include "details/details_load.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace skalorin {
class Reporter;
}
namespace skalorin::details {
class DetailsTable;
}

namespace skalorin::charts {

// Colours of the battery line.
inline constexpr std::uint32_t kBatteryBlue = 0x0000FF, kBatterySimulator = 0x808080,
                               kBatteryNoGps = 0xFF8000;

struct HeightProfile {
  std::array<ChartSeries, 6> bars; // flight-mode classes 1 to 6
  ChartSeries battery;             // volts, or percent
  ChartSeries altitude;            // metres
  QStringList title;
  std::uint32_t batteryColour = kBatteryBlue;
  bool warningLine = true; // the low-voltage line applies (not for Breeze)
  int vehicleType = 5;     // as the header showed it
  int fModeColumn = 19;
  qsizetype lineCount = 0; // lines of the file
  double peak = 0;         // above the ground, metres
  double ground = 0;       // ground height (Thunderbird), metres
};

// Flight-mode class (1..6) of a record's mode field by vehicle type; 0: no bar. The field is read as
// an integer with the family's default; H501 (91) reads it strictly and has no default (-1 when the
// field is no integer, which the caller reports).
int FlightModeClass(int vehicleType, QByteArrayView modeField);

// Table row of each line of the file, from the details table that shows it (-1 for a line it does
// not show). The chart points keep these rows.
std::vector<int> RowsOfLines(const details::DetailsTable &table);

// What the builders need besides the lines.
struct HeightInput {
  const model::LineList *lines = nullptr;
  QString fileName;                       // for the messages (Breeze and H501 use the name without folder)
  model::LogContext context;              // vehicle type after the details load, settings
  bool percent = false;                   // cbCap: battery in percent
  const std::vector<int> *rows = nullptr; // RowsOfLines; null: the row is the line index
  // Ground height for the Thunderbird (type 14): GetHfromST10 of the flight at time 0, telling the
  // reporter what went wrong.
  std::function<double(Reporter &)> groundHeight;
};

// Ground-station telemetry (HDiagramm): finds the flight-mode column (which may change the type).
HeightProfile HDiagramm(const HeightInput &in, Reporter &reporter);

// HDiagramm's profile built from the records a details load gives it (details::LoadRequest::collector),
// the same profile to the bit, without a pass over the lines of its own. The input's lines and rows
// are not used: the load gives the lines and the table's rows.
class HeightCollector : public details::RecordCollector {
public:
  explicit HeightCollector(HeightInput in);

  // Room for the points of `records` records: pages of it the points do not reach are never touched.
  std::vector<qsizetype> begin(QByteArrayView firstLine, int vehicleType, qsizetype records) override;
  bool skips(QByteArrayView line) const override { return ctx_.skipsE7Record(line); }
  void record(const QByteArrayView *fields, int row) override;
  void end(const std::shared_ptr<const model::LineList> &lines) override;

  // Whether a load gave it every record of these lines (it was begun and ended on them).
  bool collected(const std::shared_ptr<const model::LineList> &lines) const {
    return lines && lines == lines_;
  }
  // The profile, and the messages HDiagramm gives; once.
  HeightProfile finish(Reporter &reporter);

private:
  // The fields of a record it reads, in the order begin() gives their columns.
  enum Field {
    kTime,
    kVolts,
    kAlt3,
    kAltitude,
    kLat,
    kLon,
    kGpsUsed,
    kSimulated,
    kField20,
    kMode,
    kType,
    kFields
  };

  HeightInput in_;
  model::LogContext ctx_;
  HeightProfile p_;
  RecordingReporter groundMessages_;             // of the ground height, told with the profile
  std::shared_ptr<const model::LineList> lines_; // that the records came from, once all were given
  bool thunder_ = false, simulator_ = false, gps_ = false;
  double peak_ = 0, limit_ = 1, held_ = 0;
  bool seeded_ = false;                // the held altitude has a value
  std::vector<unsigned char> classes_; // of each altitude point, for the bars
};
// Breeze log (BrHDiagramm): records from line 9, battery 0..255 as percent.
HeightProfile BrHDiagramm(const HeightInput &in, Reporter &reporter);
// H501 recorder file (H501HDiagramm): altitude field times 10.
HeightProfile H501HDiagramm(const HeightInput &in, Reporter &reporter);

// The low-voltage warning level of the vehicle type's pack: 3.3 V per cell.
double WarningLevel(int vehicleType);

// End row of the analysis range from its first row and length: first + count + 1, at most the last
// row of a table of `rowCount` rows (header included). The cursor line, the status bar and the
// analysis all use it.
int AnalysisRangeEnd(int firstRow, int count, int rowCount);

// The largest length of the analysis range for a file of `lineCount` lines, never below `minimum`.
int NumPointsMaximum(qsizetype lineCount, int minimum);

} // namespace skalorin::charts
