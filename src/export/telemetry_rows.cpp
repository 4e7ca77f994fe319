#include "export/telemetry_rows.h"

#include "export/text_run.h"
#include "export/writer_common.h"
#include "flightlog/overview_workers.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/map_links.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"

#include <cmath>
#include <optional>
#include <vector>

namespace skalorin::exporter {

namespace {

// Lines handed to one thread at a time.
constexpr qsizetype kChunk = 4096;

// Runs job(begin, end) over [0, count) in chunks on the worker threads; take(i, result) gets the
// result of chunk i on this thread, in order.
template <typename Result, typename Job, typename Take>
void inChunks(flightlog::Workers &workers, qsizetype count, Job job, Take take) {
  const int chunks = int((count + kChunk - 1) / kChunk);
  flightlog::RunInOrder<Result>(
      workers, chunks,
      [&](int i) { return job(qsizetype(i) * kChunk, std::min(count, qsizetype(i + 1) * kChunk)); }, take);
}

// What the rows need of one line, worked out for every line on its own: its kind, the flags of the
// start-point rule, its position with the sines of its latitude, and where its row text lies.
struct LineInfo {
  enum Kind : std::uint8_t { Skipped, Invalid, Bad, Valid } kind = Skipped;
  bool measured = false; // flying with GPS
  bool motorStart = false;
  bool written = false;
  sk_common::KoordPoint position;
  qsizetype begin = 0, distanceAt = 0, end = 0; // the row text in its chunk's piece
};

// CoordinateDegrees of a field whose plain number is known: the same unless an "E" makes
// StrToFloatN read it another way.
double degrees(QByteArrayView field, double plain) {
  if (field.contains('E') || field.contains('e'))
    return model::CoordinateDegrees(field);
  return model::CoordinateDegreesOf(plain);
}

LineInfo classify(QByteArrayView line, const model::LogContext &ctx, model::Fields &f) {
  using namespace model::telemetry;
  LineInfo info;
  if (ctx.skipsE7Record(line))
    return info;
  f.split(line, model::kGroundStationSeparator);
  const int mode = ctx.fModeColumn, type = ctx.vehicleTypeColumn();
  const double altitude = sk_common::StrToFloatN(f[kAltitude]);
  if (f.size() <= 20 || !model::CheckVT(ctx, f[type], f[mode]) || altitude < -1000 || altitude > 7999) {
    info.kind = LineInfo::Invalid;
    return info;
  }
  const auto lat = PlainNumber(f[kLatitude]), lon = PlainNumber(f[kLongitude]);
  if (!lat || !lon) {
    info.kind = LineInfo::Bad;
    return info;
  }
  info.kind = LineInfo::Valid;
  const bool gps = *lat != 0 || *lon != 0;
  info.measured = gps && model::IsFlyingMode(f[mode], ctx.vehicleType, true);
  if (info.measured)
    info.position = sk_common::KoordPoint(model::CoordinateDegrees(f[kLatitude]),
                                          model::CoordinateDegrees(f[kLongitude]));
  else
    info.motorStart = model::IsMotorStart(f[mode], f[type]);
  info.written = info.measured || ctx.settings.dashwAll;
  return info;
}

struct Chunk {
  std::vector<LineInfo> lines;
  QByteArray piece; // the row texts of its written lines
};

// A row to be written, in its chunk of the block, with the start point it is measured from.
struct Row {
  const Chunk *chunk;
  const LineInfo *line;
  std::optional<sk_common::KoordPoint> start; // none: distance 0
};

} // namespace

TelemetryRowsText TelemetryRows(model::LogBlocks &log, const model::LogContext &ctx, const RowFormat &format,
                                Reporter &reporter, QByteArray head) {
  const qsizetype first = FirstTelemetryRecord(log.lines());
  TelemetryRowsText out;
  out.text = std::move(head);
  // The start point and the panel's message carry on from block to block.
  std::optional<sk_common::KoordPoint> start;
  bool invalidShown = false, reserved = false;
  // The same threads for every block: threads started anew for each one would each take an
  // allocator arena of their own, and the chunks they free would stay in more and more of them.
  // As many as the chunks of a block (the first one is as long as those after it).
  flightlog::Workers workers(flightlog::WorkerCount(int(log.lines().size() / kChunk + 1)));
  do {
    const model::LineList &lines = log.lines();
    const qsizetype from = std::max<qsizetype>(first - log.first(), 0);
    const qsizetype count = std::max<qsizetype>(lines.size() - from, 0);

    // Every line on its own, on the worker threads: its kind, position and row text.
    std::vector<Chunk> chunks;
    chunks.reserve(std::size_t(count / kChunk + 1));
    inChunks<Chunk>(
        workers, count,
        [&](qsizetype begin, qsizetype end) {
          Chunk c;
          c.lines.resize(std::size_t(end - begin));
          c.piece.reserve((end - begin) * 160);
          model::Fields f;
          for (qsizetype i = begin; i < end; ++i) {
            LineInfo &info = c.lines[std::size_t(i - begin)];
            info = classify(lines.line(from + i), ctx, f);
            if (!info.written)
              continue;
            info.begin = c.piece.size();
            info.distanceAt = format(f, c.piece);
            info.end = c.piece.size();
          }
          return c;
        },
        [&](int, Chunk c) { chunks.push_back(std::move(c)); });

    // The start points and the messages, in line order.
    std::vector<Row> rows;
    rows.reserve(std::size_t(count));
    qsizetype line = log.first() + from;
    for (const Chunk &c : chunks) {
      for (const LineInfo &info : c.lines) {
        switch (info.kind) {
        case LineInfo::Skipped:
          break;
        case LineInfo::Invalid:
          // The panel shows it once; the text would not change for the lines after.
          if (!invalidShown)
            reporter.status(5, QString::fromUtf8(text::RSINVALID));
          invalidShown = true;
          break;
        case LineInfo::Bad:
          ReportBadRecord(reporter, line);
          break;
        case LineInfo::Valid:
          if (info.measured && !start)
            start = info.position;
          if (!info.measured && info.motorStart)
            start.reset();
          if (info.written)
            rows.push_back({&c, &info, info.measured ? start : std::nullopt});
          break;
        }
        ++line;
      }
    }

    // The distances and the joined text, on the worker threads again.
    inChunks<QByteArray>(
        workers, qsizetype(rows.size()),
        [&](qsizetype begin, qsizetype end) {
          QByteArray piece;
          piece.reserve((end - begin) * 176);
          for (qsizetype i = begin; i < end; ++i) {
            const Row &r = rows[std::size_t(i)];
            const char *text = r.chunk->piece.constData();
            piece.append(text + r.line->begin, r.line->distanceAt - r.line->begin);
            model::AppendFixed(piece, r.start ? sk_common::DeltaKoord(*r.start, r.line->position) : 0.0, 1);
            piece.append(text + r.line->distanceAt, r.line->end - r.line->distanceAt);
          }
          return piece;
        },
        [&](int, QByteArray piece) {
          if (!reserved) // room for the whole file's rows at the first chunk's size
            ReserveDocument(out.text, piece.size() * (log.estimatedLines() / kChunk + 1));
          reserved = true;
          out.text += piece;
        });
    out.rows += qsizetype(rows.size());
  } while (log.next());
  return out;
}

namespace {
// The time of the first valid record among the lines of the blocks from `log`'s on; 0 without one.
model::DateTime firstValidTime(model::LogBlocks &log, qsizetype first, const model::LogContext &ctx) {
  model::Fields f;
  do {
    for (qsizetype i = std::max<qsizetype>(first - log.first(), 0); i < log.lines().size(); ++i)
      if (classify(log.lines().line(i), ctx, f).kind == LineInfo::Valid)
        return model::ZeitToDT(f[model::telemetry::kTime], ctx.vehicleType);
  } while (log.next());
  return 0;
}
} // namespace

model::DateTime FirstValidRecordTime(const model::LogBlocks &log, const model::LogContext &ctx) {
  const qsizetype first = FirstTelemetryRecord(log.lines());
  model::LogBlocks firstBlock(log.lines());
  if (const model::DateTime t = firstValidTime(firstBlock, first, ctx); t != 0 || log.last())
    return t;
  // Rarely the first block holds none: the rest of the file is read again from its start.
  model::LogBlocks again;
  return again.open(log.path()) ? firstValidTime(again, first, ctx) : 0;
}

} // namespace skalorin::exporter
