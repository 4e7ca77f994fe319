#include "export/gpx_writer.h"

#include "charts/ground_height.h"
#include "export/export_strings.h"
#include "export/gpx_document.h"
#include "export/mapped_vector.h"
#include "export/output_name.h"
#include "export/spool.h"
#include "export/text_run.h"
#include "export/track_log.h"
#include "export/writer_common.h"
#include "export/writer_report.h"
#include "flightlog/log_files.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/regular_file.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <QBuffer>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace skalorin::exporter {

using model::DateTime;
using model::Fields;
using sk_common::StrToFloatN;

namespace {

// The value of a position that is decided on its texts alone.
constexpr double kByText = std::numeric_limits<double>::quiet_NaN();

// What a row reader makes of one line on its own: whether it is a point, its local time, and its
// latitude, longitude and elevation texts one after the other in the chunk's buffer.
struct GpxRow {
  enum Kind : std::uint8_t { None, Short, Point } kind = None;
  bool onGlobe = false;     // the position lies where the schema wants it
  bool aboveGround = false; // ground station: the elevation is `altitude` plus the ground height
  DateTime local = 0;
  double altitude = 0;
  qsizetype begin = 0, latEnd = 0, lonEnd = 0, eleEnd = 0;
};

struct GpxChunk {
  std::vector<GpxRow> rows;
  QByteArray texts;
};

// The kept points of a track: their texts one after the other, and for each the ends of its texts
// and its UTC time.
class GpxPointRun {
public:
  void reserve(qsizetype points) {
    ends_.reserve(std::size_t(points));
    texts_.reserve(std::size_t(points) * 36);
  }
  qsizetype size() const { return qsizetype(ends_.size()); }
  bool empty() const { return ends_.empty(); }
  qsizetype textBytes() const { return qsizetype(texts_.size()); }
  // Keeps a point; its time is none for a local time of 0.
  void add(QByteArrayView lat, QByteArrayView lon, QByteArrayView ele, DateTime local,
           model::UtcClock &clock) {
    const qsizetype at = qsizetype(texts_.size());
    AppendPieces(texts_, {lat, lon, ele});
    const qsizetype latEnd = at + lat.size(), lonEnd = latEnd + lon.size();
    ends_.push_back(
        {latEnd, lonEnd, qsizetype(texts_.size()), local > 0 ? clock.toUtc(local) : 0, local > 0});
  }
  GpxTrackPoint operator[](qsizetype i) const {
    const Ends &e = ends_[std::size_t(i)];
    const qsizetype begin = i == 0 ? 0 : ends_[std::size_t(i - 1)].ele;
    const QByteArrayView all(texts_.data(), qsizetype(texts_.size()));
    return {all.sliced(begin, e.lat - begin), all.sliced(e.lat, e.lon - e.lat),
            all.sliced(e.lon, e.ele - e.lon), e.utc, e.timed};
  }
  // The point as a way-point's texts.
  GpxPoint texts(qsizetype i) const {
    const GpxTrackPoint p = (*this)[i];
    return {QString::fromLatin1(p.lat), QString::fromLatin1(p.lon), QString::fromLatin1(p.ele),
            p.timed ? UtcStamp(p.utc) : QString()};
  }
  GpxPoint lastTexts() const { return texts(size() - 1); }

private:
  struct Ends {
    qsizetype lat, lon, ele;
    DateTime utc;
    bool timed;
  };
  // Mapped memory of their own: a long track keeps a run for each block while its document grows.
  MappedVector<char> texts_;
  MappedVector<Ends> ends_;
};

// The points of a long track, a run for each block of the log they come from, so that the track is
// written run by run, each given back as soon as it is written.
class GpxTrackRuns {
public:
  qsizetype size() const { return size_; }
  bool empty() const { return size_ == 0; }
  qsizetype textBytes() const {
    qsizetype bytes = 0;
    for (const GpxPointRun &run : runs_)
      bytes += run.textBytes();
    return bytes;
  }
  // Keeps a point of the block of `lines` that begins at line `block` (GpxPointRun::add).
  void add(const model::LineList &lines, qsizetype block, QByteArrayView lat, QByteArrayView lon,
           QByteArrayView ele, DateTime local, model::UtcClock &clock) {
    if (block != block_ || runs_.empty()) {
      block_ = block;
      runs_.emplace_back();
      runs_.back().reserve(lines.size());
    }
    runs_.back().add(lat, lon, ele, local, clock);
    ++size_;
  }
  // The first and the last point as a way-point's texts (the track has points).
  GpxPoint firstTexts() const { return nonEmpty(runs_.begin(), runs_.end()).texts(0); }
  GpxPoint lastTexts() const { return nonEmpty(runs_.rbegin(), runs_.rend()).lastTexts(); }
  // The <trkpt> elements of every point in order (GPXTrackPoints), the runs given back as they go.
  void write(QXmlStreamWriter &xml) {
    std::vector<qsizetype> starts{0}; // where each run's points begin among all of them
    for (const GpxPointRun &run : runs_)
      starts.push_back(starts.back() + run.size());
    std::size_t freed = 0;
    GPXTrackPoints(
        xml, size_,
        [&](qsizetype i) {
          const auto r = std::size_t(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin() - 1);
          return runs_[r][i - starts[r]];
        },
        [&](qsizetype written) {
          for (; freed < runs_.size() && starts[freed + 1] <= written; ++freed)
            runs_[freed] = GpxPointRun();
        });
  }

private:
  template <typename It> static const GpxPointRun &nonEmpty(It begin, It end) {
    return *std::find_if(begin, end, [](const GpxPointRun &run) { return !run.empty(); });
  }

  std::vector<GpxPointRun> runs_;
  qsizetype block_ = -1;
  qsizetype size_ = 0;
};

// The coordinate texts of a row appended to `texts`, and whether the schema takes the position
// (judged on the values the texts are written from).
void PutPosition(GpxRow &row, QByteArray &texts, QByteArrayView latField, QByteArrayView lonField) {
  row.begin = texts.size();
  const double lat = AppendCoordText(texts, latField);
  row.latEnd = texts.size();
  const double lon = AppendCoordText(texts, lonField);
  row.lonEnd = texts.size();
  const QByteArrayView all(texts);
  row.onGlobe = IsGpxPosition(all.sliced(row.begin, row.latEnd - row.begin), lat,
                              all.sliced(row.latEnd, row.lonEnd - row.latEnd), lon);
}

// An elevation text the schema takes, or none.
void PutElevation(GpxRow &row, QByteArray &texts, QByteArrayView field) {
  AppendAltitudeText(texts, field);
  if (!IsXsdDecimal(QByteArrayView(texts).sliced(row.lonEnd)))
    texts.truncate(row.lonEnd);
  row.eleEnd = texts.size();
}

class GpxConversion {
public:
  GpxConversion(const ExportFlight &flight, const ExportSettings &settings, TrackLog log, Reporter &reporter)
      : flight_(flight), settings_(settings), log_(std::move(log)), reporter_(reporter) {}

  void readRows();
  int points() const { return int(points_.size()); }
  // About the size of the document of the points read, the pilot's path aside.
  qsizetype documentBytes() const { return points_.textBytes() + points_.size() * 105 + 8192; }
  // The document of the points read, written to `out` as it is made.
  void write(QIODevice &out);

private:
  // The row readers, one per family: GPXRow, GPXRow13, BrGPXRow, H501GPXRow; each tells whether a
  // record is a point and works out its texts on its own.
  bool parseGPXRow(QByteArrayView line, const Fields &f, GpxRow &row, QByteArray &texts) const;
  bool parseGPXRow13(const Fields &f, GpxRow &row, QByteArray &texts) const;
  bool parseBrGPXRow(const Fields &f, GpxRow &row, QByteArray &texts) const;
  bool parseH501GPXRow(const Fields &f, GpxRow &row, QByteArray &texts) const;
  GpxChunk parseLines(const model::LineList &lines, qsizetype begin, qsizetype end) const;
  // Keeps the points of a chunk in line order: the ground height of the first point, the times in UTC.
  void takeLines(const model::LineList &lines, qsizetype block, const GpxChunk &chunk);
  // The ground station's path, when it is wanted and its file is there; `written` tells whether the
  // track goes into the document.
  GpxTrackRuns pilotTrack(bool &written);

  const ExportFlight &flight_;
  const ExportSettings &settings_;
  TrackLog log_;
  Reporter &reporter_;
  GpxTrackRuns points_;
  double groundHeight_ = 0;
  QByteArray elevation_; // the elevation text of a ground-station point being kept
};

GpxChunk GpxConversion::parseLines(const model::LineList &lines, qsizetype begin, qsizetype end) const {
  GpxChunk c;
  c.rows.resize(std::size_t(end - begin));
  c.texts.reserve((end - begin) * 36);
  Fields f;
  for (qsizetype i = begin; i < end; ++i) {
    GpxRow &row = c.rows[std::size_t(i - begin)];
    row.begin = c.texts.size();
    const QByteArrayView line = lines[i];
    f.split(line, log_.separator);
    if (f.size() < kMinTrackFields) {
      row.kind = GpxRow::Short;
      continue;
    }
    bool point = false;
    switch (log_.family) {
    case TrackFamily::Type13:
      point = parseGPXRow13(f, row, c.texts);
      break;
    case TrackFamily::Breeze:
      point = parseBrGPXRow(f, row, c.texts);
      break;
    case TrackFamily::H501:
      point = parseH501GPXRow(f, row, c.texts);
      break;
    case TrackFamily::GroundStation:
      point = parseGPXRow(line, f, row, c.texts);
      break;
    }
    if (point)
      row.kind = GpxRow::Point;
    else
      c.texts.truncate(row.begin);
  }
  return c;
}

void GpxConversion::takeLines(const model::LineList &lines, qsizetype block, const GpxChunk &chunk) {
  const QByteArrayView texts(chunk.texts);
  for (const GpxRow &row : chunk.rows) {
    if (row.kind == GpxRow::Short) {
      reporter_.logError(10897, QString::fromUtf8(text::RSINVALID));
      continue;
    }
    if (row.kind != GpxRow::Point)
      continue;
    QByteArrayView ele = texts.sliced(row.lonEnd, row.eleEnd - row.lonEnd);
    if (row.aboveGround) {
      if (points_.empty())
        groundHeight_ = charts::GetHfromST10(flight_.folder, flight_.key, row.local, reporter_);
      elevation_.truncate(0); // keeps its memory for the next point
      model::AppendFixed(elevation_, row.altitude + groundHeight_, 2);
      ele = elevation_;
    }
    if (row.onGlobe && (ele.isEmpty() || IsXsdDecimal(ele)))
      points_.add(lines, block, texts.sliced(row.begin, row.latEnd - row.begin),
                  texts.sliced(row.latEnd, row.lonEnd - row.latEnd), ele, row.local, log_.clock);
  }
}

void GpxConversion::readRows() {
  ReadRowChunks<GpxChunk>(
      log_.blocks, log_.firstDataLine,
      [&](const model::LineList &lines, qsizetype begin, qsizetype end) {
        return parseLines(lines, begin, end);
      },
      [&](const model::LineList &lines, qsizetype block, qsizetype, const GpxChunk &c) {
        takeLines(lines, block, c);
      });
}

bool GpxConversion::parseGPXRow(QByteArrayView line, const Fields &f, GpxRow &row, QByteArray &texts) const {
  namespace t = model::telemetry;
  const int tag = log_.ctx.fModeColumn;
  if (log_.ctx.skipsE7Record(line) || !HasPosition(f[t::kLatitude], f[t::kLongitude]))
    return false;
  const double altitude = StrToFloatN(f[t::kAltitude]);
  if (altitude < -1000 || altitude > 7999)
    return false;
  if (!model::CheckVT(log_.ctx, f[log_.ctx.vehicleTypeColumn()], f[tag]) ||
      !model::IsFlyingMode(f[tag], log_.ctx.vehicleType, true))
    return false;
  row.local = RecordTime(log_, f[t::kTime]);
  row.altitude = altitude;
  row.aboveGround = true;
  PutPosition(row, texts, f[t::kLatitude], f[t::kLongitude]);
  row.eleEnd = row.lonEnd;
  return true;
}

bool GpxConversion::parseGPXRow13(const Fields &f, GpxRow &row, QByteArray &texts) const {
  namespace t = model::type13;
  if (!HasPosition(f[t::kLatitude], f[t::kLongitude]))
    return false;
  row.local = RecordTime(log_, f[t::kTime]);
  if (row.local <= 0)
    return false;
  PutPosition(row, texts, f[t::kLatitude], f[t::kLongitude]);
  PutElevation(row, texts, f[t::kAltitude]);
  return true;
}

bool GpxConversion::parseBrGPXRow(const Fields &f, GpxRow &row, QByteArray &texts) const {
  namespace b = model::breeze;
  if (!HasPosition(f[b::kLatitude], f[b::kLongitude]) || model::Trimmed(f[b::kTakeOff]) == "0" ||
      !yun_defs::BrGPSFix(Text(model::Trimmed(f[b::kGps]))))
    return false;
  row.local = RecordTime(log_, f[b::kTime]);
  if (row.local <= 0)
    return false;
  // The app's texts, rearranged rather than computed: decided on the texts.
  row.begin = texts.size();
  texts.append(yun_defs::BrCoordFormat(Text(f[b::kLatitude])).toUtf8());
  row.latEnd = texts.size();
  texts.append(yun_defs::BrCoordFormat(Text(f[b::kLongitude])).toUtf8());
  row.lonEnd = texts.size();
  texts.append(yun_defs::BrTeilen(Text(f[b::kAltitudeCm]), 1).toUtf8());
  row.eleEnd = texts.size();
  const QByteArrayView all(texts);
  row.onGlobe = IsGpxPosition(all.sliced(row.begin, row.latEnd - row.begin), kByText,
                              all.sliced(row.latEnd, row.lonEnd - row.latEnd), kByText);
  return true;
}

bool GpxConversion::parseH501GPXRow(const Fields &f, GpxRow &row, QByteArray &texts) const {
  namespace h = model::h501;
  if (!HasPosition(f[h::kLatitude], f[h::kLongitude]))
    return false;
  row.local = RecordTime(log_, f[h::kTime]);
  if (row.local <= 0)
    return false;
  PutPosition(row, texts, f[h::kLatitude], f[h::kLongitude]);
  model::AppendFixed(texts, StrToFloatN(f[h::kAltitude]) * 10, 1);
  row.eleEnd = texts.size();
  return true;
}

GpxTrackRuns GpxConversion::pilotTrack(bool &written) {
  written = false;
  GpxTrackRuns points;
  if (!settings_.pilotPath())
    return points;
  const QString path = flightlog::RemoteGPSFile(flight_.folder, flight_.key);
  if (!model::IsRegularFile(path)) // none, or a FIFO or device named like it
    return points;
  model::LogBlocks pilot;
  if (!LoadLog(path, pilot, kPilotFirstLines, reporter_))
    return points;
  if (pilot.lines().size() < kPilotFirstLines)
    return points;
  written = true;
  namespace r = model::remote_gps;
  model::UtcClock clock;
  ReadRowChunks<GpxChunk>(
      pilot, 1,
      [&](const model::LineList &lines, qsizetype begin, qsizetype end) {
        GpxChunk c;
        c.rows.resize(std::size_t(end - begin));
        Fields f;
        for (qsizetype k = begin; k < end; ++k) {
          f.split(lines[k], ',');
          if (f.size() < 6 || !HasPosition(f[r::kLatitude], f[r::kLongitude]))
            continue;
          GpxRow &row = c.rows[std::size_t(k - begin)];
          row.kind = GpxRow::Point;
          // The ground station writes its own time form whatever the copter.
          row.local = model::ZeitToDT(f[r::kTime], model::kVtTyphoonH);
          PutPosition(row, c.texts, f[r::kLatitude], f[r::kLongitude]);
          PutElevation(row, c.texts, f[r::kAltitude]);
        }
        return c;
      },
      [&](const model::LineList &lines, qsizetype block, qsizetype, const GpxChunk &c) {
        const QByteArrayView texts(c.texts);
        for (const GpxRow &row : c.rows)
          if (row.kind == GpxRow::Point && row.onGlobe)
            points.add(lines, block, texts.sliced(row.begin, row.latEnd - row.begin),
                       texts.sliced(row.latEnd, row.lonEnd - row.latEnd),
                       texts.sliced(row.lonEnd, row.eleEnd - row.lonEnd), row.local, clock);
      });
  return points;
}

void GpxConversion::write(QIODevice &out) {
  bool pilotWritten = false;
  GpxTrackRuns pilot = pilotTrack(pilotWritten);
  const QString logName = QFileInfo(flight_.logPath).fileName();
  QXmlStreamWriter xml(&out);
  GPXHeader(xml, settings_.programName, settings_.trackName,
            model::FormatDateTime(u"yyyy-mm-dd hh:nn", log_.startUtc) + QStringLiteral("h - ") + logName);
  // Every way-point comes before the first track, as the schema wants it.
  GPXPoint(xml, u"wpt", points_.firstTexts(), u"Start");
  GPXPoint(xml, u"wpt", pilot.empty() ? points_.lastTexts() : pilot.lastTexts(), u"Stop");
  GPXStartTrack(xml, logName);
  points_.write(xml);
  GPXEndTrack(xml);
  if (pilotWritten) {
    GPXStartTrack(xml, QFileInfo(flightlog::RemoteGPSFile(flight_.folder, flight_.key)).fileName());
    pilot.write(xml);
    GPXEndTrack(xml);
  }
  GPXFooter(xml);
}

} // namespace

TrackDocument BuildGPX(const ExportFlight &flight, const ExportSettings &settings, model::LogBlocks log,
                       Reporter &reporter) {
  if (log.lines().size() <= kMinTrackLines)
    return {};
  GpxConversion conversion(flight, settings, PrepareTrackLog(flight, settings, std::move(log)), reporter);
  conversion.readRows();
  TrackDocument out;
  if (conversion.points() <= kMinTrackPoints)
    return out;
  out.points = conversion.points();
  // The texts, and for each point 105 bytes: the tags, the time and the indentation.
  ReserveDocument(out.bytes, conversion.documentBytes());
  QBuffer bytes(&out.bytes);
  bytes.open(QIODevice::WriteOnly);
  conversion.write(bytes);
  return out;
}

TrackDocument BuildGPX(const ExportFlight &flight, const ExportSettings &settings, model::LineList lines,
                       Reporter &reporter) {
  return BuildGPX(flight, settings, model::LogBlocks(std::move(lines)), reporter);
}

WriteOutcome MacheGPX(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                      model::FileWriter &files) {
  const QString target = OutputFileName(flight.logPath, OutFormatItem(kFormatGpx), flight.vehicleType);
  if (KeepsExistingOutput(target, reporter)) // the log says that the file is kept
    return WriteOutcome::Exists;
  model::LogBlocks log;
  if (!LoadLog(flight.logPath, log, kTrackFirstLines, reporter))
    return WriteOutcome::Missing;
  if (log.lines().size() <= kMinTrackLines)
    return WriteOutcome::NoFile;
  GpxConversion conversion(flight, settings, PrepareTrackLog(flight, settings, std::move(log)), reporter);
  conversion.readRows();
  if (conversion.points() <= kMinTrackPoints)
    return WriteOutcome::NoFile;
  // The document goes to its file as it is made: only the points wait in memory.
  const std::unique_ptr<model::AtomicFileStream> stream =
      files.stream(target, model::AtomicFileStream::Mode::New);
  StreamDevice out(*stream);
  conversion.write(out);
  QString error;
  if (!stream->commit(&error)) {
    ReportNotSaved(reporter, 10960, target, error);
    return WriteOutcome::Failed;
  }
  ReportSaved(reporter, target);
  return WriteOutcome::Written;
}

} // namespace skalorin::exporter
