#pragma once

#include "details/details_table.h"
#include "model/choices.h"

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace skalorin {
class Reporter;
}

namespace skalorin::details {

// A cell of the details table, counted as the table counts: row 0 is the header.
struct CellPos {
  int col = 0;
  int row = 1;
  friend bool operator==(const CellPos &, const CellPos &) = default;
};

// Takes a few fields of every telemetry record while the ground-station loader reads the file, so that
// a reader of those fields (the height chart) needs no pass over the lines of its own. The fields are
// picked from the loader's separator marks in its walk over the record.
class RecordCollector {
public:
  static constexpr int kMaxColumns = 16;
  virtual ~RecordCollector() = default;
  // Line 0 of the file (a header, or the first record of a headerless file) and the vehicle type the
  // load found, and at least as many records as the file can hold; gives the columns each record()
  // gets, at most kMaxColumns of them.
  virtual std::vector<qsizetype> begin(QByteArrayView firstLine, int vehicleType, qsizetype records) = 0;
  // Whether a record line is passed by (record() does not get it).
  virtual bool skips(QByteArrayView line) const = 0;
  // The next record line from line 1 on, in the order of the file: its fields in the order of
  // begin()'s columns (a null view for a field it lacks) and its row in the table (-1: none).
  virtual void record(const QByteArrayView *fields, int row) = 0;
  // Every record of `lines` (the table's lines) was given.
  virtual void end(const std::shared_ptr<const LineSource> &lines) = 0;
};

// What a loader reads from the window, passed in explicitly.
struct LoadRequest {
  QString fileName;                            // full path of the file to show
  model::LoadMode mode = model::LoadMode::All; // every record, or only those that match the search text
  model::DataSource source = model::DataSource::Telemetry; // the source chooser's choice
  int vehicleType = 5;                                     // vehicle-type code before the load
  int fModeColumn = 19;                                    // flight-mode column before the load
  QString flightKey;                                       // flight on display
  bool thunderbird = false;                                // the H480 Thunderbird option
  bool cleanHPlus = true;                                  // hide the bad records of a Typhoon H Plus
  bool androidUtc = false; // mark of the Breeze log loaded last (kept by the other loaders)
  double timePosition = 0; // time of day to reopen at (0: none)
  int savedTopRow = 0;     // top row saved for this flight and source
  CellPos cellFocus;       // cell focused last in this source
  int searchColumn = 0;    // column that search and filter look at
  QString searchText;      // filter text, upper-cased by the caller
  QString outFormatText;   // the chosen output format, shown in status panel 2
  int visibleRows = 20;    // rows the table shows at once
  // Fed with the telemetry records during a full-view load (AnzeigeCSV); null: none.
  RecordCollector *collector = nullptr;
};

// What a load gives back for the window to show and keep.
struct LoadResult {
  DetailsTable table;
  std::optional<int> vehicleType;        // new vehicle-type code
  std::optional<int> fModeColumn;        // new flight-mode column
  std::optional<QString> vehicleCaption; // new caption of the vehicle name
  std::optional<QString> copterText;     // new copter name, also put into its history
  bool errorSearch = false;              // records with error flags exist
  std::optional<int> firstErrorRow;      // row the error search starts from, when reset
  std::optional<int> dataPointMax;       // maximum of the analysis start
  std::optional<int> numPointsMax;       // maximum of the analysis length
  int topRow = 1;                        // first record row to show
  std::optional<CellPos> current;        // cell to make current
  std::optional<CellPos> cellFocus;      // new focused cell of the source
  bool filtered = false;                 // the filter view is shown
};

// The filter rule: a cell of up to 4 characters without "." must equal the text, a longer one or
// one with "." need only contain it.
bool FilterMatches(const QString &cell, const QString &searchText);

// Ground-station CSV of the chosen source (telemetry, ground-station GPS, radio channels).
LoadResult AnzeigeCSV(const LoadRequest &request, Reporter &reporter);
// A CSV of decoded MAVLink records, shown unchanged in 80 columns.
LoadResult AnzeigePX4CSV(const QString &fileName, Reporter &reporter);
// The same with a filter view (mode 1: the records whose search column matches the search text).
LoadResult AnzeigePX4CSV(const LoadRequest &request, Reporter &reporter);
// Breeze log: table context carries the Android and larger-unit marks.
LoadResult BrAnzeigeCSV(const LoadRequest &request, Reporter &reporter);
// H501 recorder file.
LoadResult H501AnzeigeCSV(const LoadRequest &request, Reporter &reporter);

} // namespace skalorin::details
