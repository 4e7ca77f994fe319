#pragma once

#include "flightlog/folder_probe.h"
#include "flightlog/overview.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QString>
#include <memory>
#include <vector>

// Opening a log folder: its layout probed, its flights listed, their overview read, in one value.
namespace skalorin::flightlog {

// Everything the opening of one folder found. The window keeps one of these for the open folder and
// replaces it whole when another folder is opened.
struct OpenedFolder {
  QString folder;
  // Layout, vehicle type, telemetry subfolder (KPATH) and the flight keys, sorted as the flight list
  // shows them.
  FolderProbe probe;
  bool thunderbird = false; // the default type became a Thunderbird through the setting
  Overview overview;        // its rows in the order of probe.keys
  // Per flight (index of probe.keys): the OR of the warning bits of its overview rows.
  std::vector<quint32> warnBits;
  double TEND = 0; // end time of the last flight the overview read (0 without totals)

  int count() const { return probe.count(); }
  int vehicleType() const { return probe.vehicleType; }
  const QString &kpath() const { return probe.kpath; }
};

// Where the opening's overview block goes: into the reporter after the flights' messages, or to the
// caller, who logs it (OverviewBlockLines) from the overview it keeps, where nothing else is reported
// between.
enum class OverviewBlock { Logged, LeftToCaller };

// Probes `folder` and reads the overview of its flights with `settings`. What is found is reported
// as it is today: the probe's and the flights' messages, the file count in panel 0, and the overview
// table as a block of log lines (unless left to the caller). A folder without flights gives an empty
// value of the default type.
OpenedFolder OpenFolder(const QString &folder, const model::LogSettings &settings, Reporter &reporter,
                        OverviewBlock block = OverviewBlock::Logged);

// The overview block of the log, "{", the header, a line per flight, the totals and "}", as a run of
// lines made when the log first reads one: a folder of thousands of flights logs it without writing
// it. The run keeps the overview for that.
std::shared_ptr<const LogLines> OverviewBlockLines(std::shared_ptr<const Overview> overview);

} // namespace skalorin::flightlog
