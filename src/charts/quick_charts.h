#pragma once

// The quick charts: which columns the ready-made profiles show, the series of one column of a
// flight's file by its data source, and the column tree of a flight's files.

#include "charts/chart_series.h"
#include "model/line_list.h"
#include "model/log_context.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace skalorin::charts {

// Data sources of a quick-chart column (the edits' Tag).
enum QuickSource : int {
  kQuickTelemetry = 0,
  kQuickRemoteGPS = 1,
  kQuickRemote = 2,
  kQuickBreeze = 90,
  kQuickH501 = 91,
};

inline constexpr int kProfileCount = 9; // "None" and the eight profiles

// What a profile puts into the three edits.
struct Profile {
  bool setsColumns = false;       // an index beyond the profiles changes no text
  std::array<QString, 3> columns; // top, middle, bottom
  std::array<int, 3> sources = {0, 0, 0};
  bool resetsColours = false; // also the profile box to 0 and the default colours
};

// Profile `index` for the vehicle type. `telemetryHeader` is the header of the flight's telemetry
// file: where it has no "error_flags1" ("errorFlags1") but "error_flags" ("errorFlags"), the profiles
// take that one.
Profile ProfileFor(int vehicleType, int index, const QStringList &telemetryHeader = {});

// The data source a quick-chart edit takes when a flight of the vehicle type is shown: the Breeze and
// H501 families read their one log file; the ground-station families keep a source of their own
// (telemetry, ground-station GPS, radio channels) and read the telemetry in place of any other.
int EditSourceForFamily(int vehicleType, int source);

// The series of one quick chart.
struct QuickSeries {
  ChartSeries values;
  ChartSeries linkLost; // telemetry fsk_rssi 0, marked at -1 (for the top chart's second series)
  QString axisTitle;    // the column's name; a radio channel's name and function
  bool found = false;   // the column is in the header
};

// The column `column` (letter case ignored; never the time column) of a file's lines, by its data
// source. A record with too few fields is left out; the other records still count.
QuickSeries SchnellSeries(const model::LineList &lines, const QString &column, int source,
                          const model::LogContext &context);

// The file of a data source for a flight (empty for an unknown source).
QString QuickSourceFile(int source, const QString &folder, const QString &telemetryPath, const QString &key);

// One top node of the column tree and its column names.
struct TreeNode {
  QString title; // "Telemetry", "RemoteGPS", "Remote", "FlightLog" (Breeze), "H501_"
  QStringList columns;
};

struct ColumnTree {
  std::vector<TreeNode> nodes;
  int editSource = -1; // 90 or 91: the three edits take this source; -1: they keep theirs
};

// The column tree of a flight (LoadTree): one top node per file that exists.
ColumnTree LoadTree(const QString &folder, const QString &telemetryPath, const QString &key);

// The columns a header line gives (AddHeaderNodes): fields from 1 on, up to one that contains
// "gps_accH", which is added as "gps_accH"; none for a header of 5 fields or fewer.
QStringList AddHeaderNodes(const QStringList &header);

// The data source of a column node by the title of its top node; -1 for an unknown title.
int SourceOfTreeNode(const QString &topTitle);

} // namespace skalorin::charts
