/*
 * Sends each flight of a folder through the one converter that its vehicle family and the chosen
 * format call for. ConvertFlights settles the kind and its function pointer before the loop, then
 * fills an ExportFlight per key, calls the writer and tallies its outcome through Count. MAVLink
 * kinds have no function pointer and take a branch of their own, using the callback passed in.
 * Nothing is kept between runs: the tallies live in the returned ConvertCounts.
 */
#include "export/convert.h"

#include "export/ccc.h"
#include "export/dashware.h"
#include "export/gpx_writer.h"
#include "export/kml_writer.h"
#include "export/racerender.h"
#include "flightlog/family.h"
#include "flightlog/log_files.h"

#include <QFileInfo>

namespace skalorin::exporter {

// Both inner switches return from every branch, so no family runs on into the next one's cases. A
// family without a case here ends at the last return and gets None.
WriterKind WriterFor(int vehicleType, int outFormat) {
  using K = WriterKind;
  using flightlog::Family;
  switch (flightlog::FamilyOf(vehicleType).id) {
  case Family::MantisQ:
  case Family::H520:
    return K::MavlinkTrack;
  case Family::Breeze:
    switch (outFormat) {
    case kFormatGpx:
      return K::Gpx;
    case kFormatRaceRender:
      return K::RaceRender;
    default:
      return K::Kml;
    }
  case Family::H501:
    return outFormat == kFormatGpx ? K::Gpx : K::Kml;
  case Family::GroundStation:
    switch (outFormat) {
    case kFormatKml:
    case kFormatKmz:
      return K::Kml;
    case kFormatGpx:
      return K::Gpx;
    case kFormatDashware:
      return K::Dashware;
    case kFormatRaceRender:
      return K::RaceRender;
    case kFormatCcc:
      return K::Ccc;
    default:
      return K::None;
    }
  }
  return K::None;
}

// The lambdas capture nothing, so they convert to the plain function pointer Writer. They are
// needed because MacheDash and MacheCCC take a further FileWriter argument with a default value
// and return a WriterResult, so their own addresses would not fit the type.
Writer WriterOf(WriterKind kind) {
  switch (kind) {
  case WriterKind::Kml:
    return [](const ExportFlight &f, const ExportSettings &s, Reporter &r) { return MacheKML(f, s, r); };
  case WriterKind::Gpx:
    return [](const ExportFlight &f, const ExportSettings &s, Reporter &r) { return MacheGPX(f, s, r); };
  // The video-overlay and waypoint writers also hand back what they wrote; the run needs the outcome.
  case WriterKind::Dashware:
    return [](const ExportFlight &f, const ExportSettings &s, Reporter &r) {
      return MacheDash(f, s, r).outcome;
    };
  case WriterKind::RaceRender:
    return
        [](const ExportFlight &f, const ExportSettings &s, Reporter &r) { return MacheRR(f, s, r).outcome; };
  case WriterKind::Ccc:
    return
        [](const ExportFlight &f, const ExportSettings &s, Reporter &r) { return MacheCCC(f, s, r).outcome; };
  case WriterKind::None:
  case WriterKind::MavlinkTrack:
    return nullptr;
  }
  return nullptr;
}

QString LogPathOf(const QString &folder, const QString &kpath, const QString &key, int vehicleType) {
  return flightlog::FamilyOf(vehicleType).logFile(folder, kpath, key);
}

namespace {
// Raises exactly one counter per outcome, so after a run of file writers the five add up to the
// number of flights.
void Count(ConvertCounts &counts, WriteOutcome outcome) {
  switch (outcome) {
  case WriteOutcome::Written:
    ++counts.written;
    break;
  case WriteOutcome::NoFile:
    ++counts.noFile;
    break;
  case WriteOutcome::Exists:
    ++counts.exists;
    break;
  case WriteOutcome::Missing:
    ++counts.missing;
    break;
  case WriteOutcome::Failed:
    ++counts.failed;
    break;
  }
}
} // namespace

ConvertCounts ConvertFlights(const ConvertFolder &folder, const ExportSettings &settings, Reporter &reporter,
                             const MavlinkTrack &mavlinkTrack, const ConvertProgress &progress) {
  ConvertCounts counts;
  const WriterKind kind = WriterFor(folder.vehicleType, settings.outFormat);
  const Writer writer = WriterOf(kind);
  const int total = int(folder.keys.size());
  for (int i = 0; i < total; ++i) {
    ExportFlight flight;
    flight.folder = flightlog::WithDelimiter(folder.folder);
    flight.kpath = folder.kpath;
    flight.key = folder.keys[i];
    flight.index = i;
    flight.vehicleType = folder.vehicleType;
    flight.logPath = LogPathOf(flight.folder, flight.kpath, flight.key, flight.vehicleType);
    if (kind == WriterKind::MavlinkTrack) {
      const bool exists = QFileInfo::exists(flight.logPath);
      if (exists && mavlinkTrack) {
        // Noted before the reader runs, so a flight whose track fails is still listed: three
        // existing files with one failure give three entries here and tracks == 2.
        counts.mavlinkFlights.push_back(i);
        if (mavlinkTrack(flight.logPath, reporter))
          ++counts.tracks;
      }
      if (exists || flightlog::FamilyOf(folder.vehicleType).id == flightlog::Family::MantisQ)
        reporter.status(5, flight.logPath);
      if (!exists)
        ++counts.missing;
    } else if (writer) {
      // With a null writer, as for None, a flight raises no counter, yet progress below still
      // reports it.
      Count(counts, writer(flight, settings, reporter));
    }
    if (progress)
      progress(i + 1, total);
  }
  return counts;
}

} // namespace skalorin::exporter
