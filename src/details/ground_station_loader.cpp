// The details table of a ground-station flight: telemetry, the ground station's GPS or its radio
// channels, in the full view or filtered by the search text.
#include "details/details_load.h"
#include "details/details_strings.h"
#include "details/load_common.h"
#include "model/format.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/model_strings.h"
#include "model/reporter.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <algorithm>
#include <bit>

namespace skalorin::details {

using namespace common;

namespace {

QString fieldText(QByteArrayView f) {
  return QString::fromUtf8(f);
}

QStringList toStrings(const model::Fields &fields) {
  QStringList out;
  out.reserve(qsizetype(fields.size()));
  for (auto f : fields)
    out << fieldText(f);
  return out;
}

// Column titles of the table: "Datum/Zeit", then the header fields up to the first that contains
// "gps_accH", shown as exactly that; the columns behind it are not shown.
QStringList tableHeader(QStringList fields) {
  fields = fields.mid(0, model::telemetry::ShownColumnCount(fields));
  if (fields.isEmpty())
    fields << QString();
  fields[0] = QString::fromUtf8(text::RSHDCELL0);
  if (fields.size() > 1 && fields.last().contains(QLatin1String(model::telemetry::kGpsAccName)))
    fields.last() = QString::fromUtf8(model::telemetry::kGpsAccName);
  return fields;
}

TableKind kindOfSource(int source) {
  switch (source) {
  case 1:
    return TableKind::RemoteGPS;
  case 2:
    return TableKind::Remote;
  default:
    return TableKind::Telemetry;
  }
}

// Whether a field (by a reader's number for it) is exactly a value, from a reader of the fields.
template <class Field> auto equalTo(const Field &field) {
  return [&field](int which, QByteArrayView value) { return field(which) == value; };
}

// How the records of a file are read: from its header, for telemetry also its third line.
struct RecordRules {
  bool valid = true;       // a telemetry file's first line is long enough for a header or a record
  bool headerless = false; // an old H920 file: line 0 is already a record
  model::LogContext ctx;
};

RecordRules rulesOf(const LineSource &lines, const LoadRequest &request) {
  RecordRules rules;
  rules.ctx.settings.thunderbird = request.thunderbird;
  rules.ctx.settings.cleanHPlus = request.cleanHPlus;
  rules.ctx.vehicleType = request.vehicleType;
  rules.ctx.fModeColumn = request.fModeColumn;
  if (request.source != model::DataSource::Telemetry)
    return rules;
  const model::Fields header(lines.line(0), ',');
  if (header.size() <= model::telemetry::kVehicleType) {
    rules.valid = false;
    return rules;
  }
  rules.headerless = model::telemetry::IsHeaderlessH920(header);
  model::ReadTelemetryVehicleType(lines, rules.ctx);
  return rules;
}

// Fields 0 to `last` of a line from the separator marks of its block, by the rule of Fields, its
// separators taken in turn: for a reader of most of a record's leading fields this costs less than
// finding each field by itself (MarkedFields).
class LeadingMarks {
public:
  // False when the marks do not hold the line (it lies before their base, or there are none) or the
  // last field would hold the rest of the line.
  bool locate(const model::SeparatorMarks &marks, qsizetype begin, QByteArrayView line, qsizetype last) {
    if (!marks.bits || begin < marks.base || last < 0 || last + 2 >= model::Fields::kMaxFields)
      return false;
    line_ = line;
    found_ = 0;
    if (qsizetype(ends_.size()) < last + 1)
      ends_.resize(std::size_t(last + 1));
    if (line.isEmpty())
      return true;
    // The words that hold the line's bytes, without the marks of its neighbours in the first and last;
    // counted in locals, so that the stores to the places are the loop's only ones.
    const qsizetype first = begin - marks.base, end = first + line.size() - 1;
    qsizetype *const ends = ends_.data();
    qsizetype found = 0;
    for (qsizetype w = first / 64; w <= end / 64 && found <= last; ++w) {
      quint64 m = marks.bits[std::size_t(w)];
      if (w == first / 64)
        m &= ~quint64(0) << (first % 64);
      if (w == end / 64 && end % 64 < 63)
        m &= (quint64(2) << (end % 64)) - 1;
      const qsizetype base = w * 64 - first;
      for (; m && found <= last; m &= m - 1)
        ends[found++] = base + std::countr_zero(m);
    }
    found_ = found;
    return true;
  }
  // Field i (at most `last`); a null view when the line has none.
  QByteArrayView at(qsizetype i) const {
    if (line_.isEmpty() || i < 0 || i > found_)
      return {};
    const qsizetype from = i == 0 ? 0 : ends_[std::size_t(i - 1)] + 1;
    const qsizetype to = i < found_ ? ends_[std::size_t(i)] : line_.size();
    return QByteArrayView(line_.data() + from, to - from);
  }

private:
  QByteArrayView line_;
  qsizetype found_ = 0;         // separators found, at most last + 1
  std::vector<qsizetype> ends_; // their places in the line
};

// What the pass over the records finds; the loader reports it once the file is read.
struct RecordScan {
  std::vector<int> rows;       // the table's rows
  std::vector<int> shortLines; // records of too few fields, in order
  bool errorSearch = false;    // records with error flags exist
  int firstErrorRow = 0;       // the first of them (0: none)
  bool realSense = false;      // a Typhoon H with RealSense
  Position begin;              // the first position in flight
  int endLine = -1;            // the last record read; its position is the end position
};

// The loader's work on each record, done on every block of lines while it is read.
class RecordScanner {
public:
  explicit RecordScanner(const LoadRequest &request)
      : request_(request),
        collector_(request.mode == model::LoadMode::All && request.source == model::DataSource::Telemetry
                       ? request.collector
                       : nullptr) {}

  // Reads the records up to line `end`; until the rules are known (they need three lines, or all of
  // a shorter file when `final`) the lines wait.
  void scan(const LineSource &lines, qsizetype end, bool final, const model::SeparatorMarks &marks = {}) {
    if (!rules_) {
      if (end < 3 && !final)
        return;
      rules_ = rulesOf(lines, request_);
      next_ = rules_->headerless ? 0 : 1;
      const model::LogContext &ctx = rules_->ctx;
      columns_[kLast] = model::telemetry::kMinFields - 1;
      if (request_.source == model::DataSource::Telemetry) {
        columns_[kLat] = 5;
        columns_[kLon] = 6;
        columns_[kCompass] = ctx.compassStatusColumn();
        columns_[kMode] = ctx.fModeColumn;
        columns_[kFlags] = ctx.errorFlagsColumn();
      } else if (request_.source == model::DataSource::RemoteGps) {
        columns_[kLat] = 2;
        columns_[kLon] = 1;
      }
      // A row a record, and a record holds its time stamp and six more fields: room that is not
      // used is never touched, so it costs no memory.
      if (request_.mode == model::LoadMode::All)
        scan_.rows.reserve(std::size_t(lines.bytes().size() / 32 + 16));
      if (collector_ && rules_->valid)
        beginCollecting(lines);
    }
    if (!rules_->valid)
      return;
    if (request_.mode != model::LoadMode::All) {
      for (; next_ < end; ++next_)
        record(lines, marks, int(next_));
      return;
    }
    if (collecting_)
      model::bits::WithFastestBits([&]<class Bits>() {
        for (qsizetype k = next_; k < end; ++k)
          collectingRecord<Bits>(lines, marks, int(k));
      });
    else
      model::bits::WithFastestBits([&]<class Bits>() {
        for (qsizetype k = next_; k < end; ++k)
          fullViewRecord<Bits>(lines, marks, int(k));
      });
    next_ = qMax(next_, end);
  }
  const RecordRules &rules() const { return *rules_; }
  RecordScan &result() { return scan_; }
  // Tells the collector that every record was given.
  void endCollecting(const std::shared_ptr<const LineSource> &lines) {
    if (collecting_)
      collector_->end(lines);
  }

private:
  // A record of the full view without a collector: its fields from the marks where they hold it.
  template <class Bits>
  void fullViewRecord(const LineSource &lines, const model::SeparatorMarks &marks, int k) {
    const QByteArrayView line = lines.line(k);
    if (plainRecords_) {
      // Most records of a flight: once its first position and error flags are found, only the field
      // count (and the RealSense status) can still change what the open shows.
      using Short = model::MarkedLine<Bits, 2>;
      const qsizetype begin = lines.offset(k);
      if (Short::fits(marks, begin, line)) {
        const Short fields(marks, begin, line);
        if (fields.has(columns_[kLast]) &&
            !(seekingRealSense_ && fields.is(columns_[kCompass], "245", ','))) {
          scan_.rows.push_back(k);
          scan_.endLine = k;
          return;
        }
      }
    }
    const auto use = [&](const auto &fields) {
      take(
          k, !fields.has(columns_[kLast]), [&](int which) { return fields.at(columns_[which]); },
          [&](int which, QByteArrayView value) { return fields.is(columns_[which], value, ','); });
    };
    if ((request_.source == model::DataSource::Telemetry && rules_->ctx.skipsE7Record(line)) ||
        !model::WithMarkedLine<Bits>(marks, lines.offset(k), line, use))
      record(lines, marks, k);
  }

  // A record of the full view with a collector: the collector's fields and the loader's own from the
  // marks where they hold it, each picked from the line's words by itself.
  template <class Bits>
  void collectingRecord(const LineSource &lines, const model::SeparatorMarks &marks, int k) {
    const QByteArrayView line = lines.line(k);
    const auto use = [&](const auto &fields) { picked_.pick(fields); };
    if (rules_->ctx.skipsE7Record(line) || !model::WithMarkedLine<Bits>(marks, lines.offset(k), line, use)) {
      record(lines, marks, k);
      return;
    }
    const bool collect = k > 0 && !collector_->skips(line);
    const auto field = [&](int which) { return picked_[which]; };
    take(k, picked_[kLast].isNull(), field, equalTo(field), collect);
  }

  Q_NEVER_INLINE void record(const LineSource &lines, const model::SeparatorMarks &marks, int k) {
    const QByteArrayView line = lines.line(k);
    const model::LogContext &ctx = rules_->ctx;
    std::vector<int> &rows = scan_.rows;
    const bool collect = collecting_ && k > 0 && !collector_->skips(line);
    if (request_.source == model::DataSource::Telemetry && ctx.skipsE7Record(line)) {
      // The row stays, empty, so that row r still shows line r.
      if (request_.mode == model::LoadMode::All)
        rows.push_back(-1);
      if (collect) {
        picker_.reset(marks, lines.offset(k), line, ',');
        picked_.pick(picker_);
        giveCollector(-1);
      }
      return;
    }
    if (request_.mode == model::LoadMode::Filter) {
      fields_.split(line, ',');
      if (fields_.size() < model::telemetry::kMinFields)
        scan_.shortLines.push_back(k);
      else if (FilterMatches(filterCell(fields_, request_.searchColumn), request_.searchText))
        rows.push_back(k);
      return;
    }
    if (!collecting_) {
      picker_.reset(marks, lines.offset(k), line, ',');
      const auto field = [&](int which) { return picker_.at(columns_[which]); };
      take(k, !picker_.has(columns_[kLast]), field, equalTo(field));
      return;
    }
    // The collector's fields and the loader's own, found in one walk in the order of the line.
    if (!leading_.locate(marks, lines.offset(k), line, lastColumn_)) {
      picker_.reset(marks, lines.offset(k), line, ',');
      picked_.pick(picker_);
    } else {
      picked_.take(leading_);
    }
    const auto field = [&](int which) { return picked_[which]; };
    take(k, picked_[kLast].isNull(), field, equalTo(field), collect);
  }

  // What a record of the full view gives: its row (empty for one of too few fields), and what it
  // shows of the flight. field(which) is the record's field of the column columns_[which]; only the
  // fields that can still change the result are asked for.
  // fieldIs(which, value): whether that field is exactly `value` (a text without a separator).
  template <class Field, class FieldIs>
  void take(int k, bool tooShort, const Field &field, const FieldIs &fieldIs, bool collect = false) {
    std::vector<int> &rows = scan_.rows;
    if (tooShort) {
      scan_.shortLines.push_back(k);
      rows.push_back(-1);
      if (collect)
        giveCollector(-1);
      return;
    }
    rows.push_back(k);
    const int row = int(rows.size());
    if (collect)
      giveCollector(row);
    const bool seeking = !scan_.begin;
    if (request_.source == model::DataSource::Telemetry) {
      const model::LogContext &ctx = rules_->ctx;
      if (!scan_.realSense && ctx.vehicleType == model::kVtTyphoonH && fieldIs(kCompass, "245"))
        scan_.realSense = true;
      if (seeking)
        seekBegin(field(kLat), field(kLon), field(kMode));
      // Only the first record with error flags changes what the search starts from.
      if (!scan_.errorSearch && HasErrorFlags(field(kFlags))) {
        scan_.errorSearch = true;
        scan_.firstErrorRow = row;
      }
      scan_.endLine = k;
    } else if (request_.source == model::DataSource::RemoteGps) {
      if (seeking && k > 6 && bothNonZero(field(kLon), field(kLat)))
        scan_.begin = std::pair(fieldText(field(kLat)), fieldText(field(kLon)));
      scan_.endLine = k;
    }
    noteWhatIsLeft();
  }

  // Whether a record can still change more than its row and the RealSense status.
  void noteWhatIsLeft() {
    const model::LogContext &ctx = rules_->ctx;
    seekingRealSense_ = !scan_.realSense && ctx.vehicleType == model::kVtTyphoonH;
    plainRecords_ = !collecting_ && request_.source == model::DataSource::Telemetry && scan_.begin &&
                    scan_.errorSearch &&
                    !(ctx.settings.cleanHPlus && ctx.vehicleType == model::kVtTyphoonHPlus);
  }

  Q_NEVER_INLINE void seekBegin(QByteArrayView lat, QByteArrayView lon, QByteArrayView mode) {
    const model::LogContext &ctx = rules_->ctx;
    // The mode first: it is read in a few instructions, the position's numbers are not.
    if (model::IsFlyingMode(mode, ctx.vehicleType, true) && bothNonZero(lat, lon))
      scan_.begin = std::pair(fieldText(lat), fieldText(lon));
  }

  // The collector's columns, in its order, and the loader's own behind them, each column picked once:
  // the collector is given the first fields as they are picked. The loader's are all picked from
  // every record then, whether it looks at them or not.
  void beginCollecting(const LineSource &lines) {
    const model::LogContext &ctx = rules_->ctx;
    collected_ = collector_->begin(lines.line(0), ctx.vehicleType, lines.bytes().size() / 32 + 16);
    if (collected_.size() > std::size_t(RecordCollector::kMaxColumns))
      return; // more than the loader picks: the collector gets nothing and stays incomplete
    picked_.clear();
    qsizetype last = 0;
    for (std::size_t j = 0; j < collected_.size(); ++j) {
      picked_.want(kWanted + int(j), collected_[j]);
      last = qMax(last, collected_[j]);
    }
    const std::pair<qsizetype, int> own[] = {{5, kLat},
                                             {6, kLon},
                                             {model::telemetry::kMinFields - 1, kLast},
                                             {ctx.compassStatusColumn(), kCompass},
                                             {ctx.fModeColumn, kMode},
                                             {ctx.errorFlagsColumn(), kFlags}};
    for (const auto &[column, which] : own) {
      picked_.wantOnce(which, column);
      last = qMax(last, column);
    }
    lastColumn_ = last;
    collecting_ = true;
  }
  void giveCollector(int row) { collector_->record(picked_.inOrder(), row); }

  const LoadRequest &request_;
  RecordCollector *const collector_; // for a full view of telemetry
  bool collecting_ = false;
  std::vector<qsizetype> collected_; // the collector's columns
  qsizetype lastColumn_ = 0;         // the last column picked for both
  LeadingMarks leading_;
  std::optional<RecordRules> rules_;
  qsizetype next_ = 0; // the next line to read
  model::Fields fields_;
  model::MarkedFields picker_;
  // The fields a record is looked at for, picked from the record read last; the collector's behind
  // the loader's own.
  enum Wanted { kLat, kLon, kLast, kCompass, kMode, kFlags, kWanted };
  static constexpr int kPicked = kWanted + RecordCollector::kMaxColumns;
  qsizetype columns_[kWanted] = {-1, -1, -1, -1, -1, -1}; // the column of each for this file
  bool plainRecords_ = false;     // a record can change only its row and the RealSense status
  bool seekingRealSense_ = false; // and that is still sought
  RecordFields<kPicked> picked_;
  RecordScan scan_;
};

} // namespace

bool FilterMatches(const QString &cell, const QString &searchText) {
  if (cell == searchText)
    return true;
  return (cell.size() > 4 || cell.contains(QLatin1Char('.'))) && cell.contains(searchText);
}

LoadResult AnzeigeCSV(const LoadRequest &request, Reporter &reporter) {
  LoadResult result;
  result.table = DetailsTable::blank(5, 14);
  result.table.context.source = request.source;
  result.table.context.flightKey = request.flightKey;

  const QString name = fileNameOnly(request.fileName);
  RecordScanner scanner(request);
  auto lines = readLines(request.fileName, reporter, ',',
                         [&](const LineSource &read, qsizetype, qsizetype end,
                             const model::SeparatorMarks &marks) { scanner.scan(read, end, false, marks); });
  if (!lines)
    return result;
  const int n = int(lines->size());
  if (n < 2) {
    tell(reporter, request.fileName + " " + QString::fromUtf8(text::RSEMPTY));
    tell(reporter, name + " " + QString::fromUtf8(text::RSEMPTY));
    return result;
  }
  tell(reporter, request.fileName);
  scanner.scan(*lines, n, true); // the lines that waited for the rules
  scanner.endCollecting(lines);
  const RecordRules &rules = scanner.rules();

  const bool telemetry = request.source == model::DataSource::Telemetry;
  model::Fields fields;
  fields.split(lines->line(0), ',');
  QStringList headerFields = toStrings(fields);
  const bool headerless = rules.headerless;
  const model::LogContext &ctx = rules.ctx;
  if (telemetry) {
    // A shorter first line is neither a telemetry header nor a record.
    if (!rules.valid) {
      reporter.logError(9053, name + ": " + yun_defs::RSINVALID.toString() + " " +
                                  QString::fromUtf8(text::CAPLABEL6) + model::Format("%6d", {0}));
      return result;
    }
    if (headerless)
      headerFields = model::telemetry::FakeHeader().split(QLatin1Char(','));
    result.firstErrorRow = 0;
    if (ctx.vehicleType == model::kVtTyphoonHPlus) {
      if (request.cleanHPlus)
        reporter.log(QString::fromUtf8(text::CAPCHECKBOX9));
      headerFields[model::telemetry::kCurrent] = QString::fromUtf8(model::strings::RSREST);
    }
    if (request.thunderbird && ctx.vehicleType == model::kVtThunderbird)
      result.copterText = yun_defs::CAPTHUNDER.toString();
    result.vehicleCaption = yun_defs::VTypeToStr(ctx.vehicleType);
  }
  const int vtype = ctx.vehicleType;
  const int tag = ctx.fModeColumn;
  result.vehicleType = vtype;
  result.fModeColumn = tag;

  const int records = headerless ? n : n - 1;
  result.dataPointMax = n;
  result.numPointsMax = n - 10;
  reporter.status(1, QString::number(records));
  reporter.log(QString::number(records) + " " + QString::fromUtf8(text::RSDS));

  DetailsTable &table = result.table;
  table = DetailsTable();
  table.context.kind = kindOfSource(int(request.source));
  table.context.source = request.source;
  table.context.vehicleType = vtype;
  table.context.fModeColumn = tag;
  table.context.flightKey = request.flightKey;
  table.header = tableHeader(headerFields);
  limitColumns(table, request.fileName, reporter);
  table.setLines(lines, ',', false);

  RecordScan &scan = scanner.result();
  for (int k : scan.shortLines)
    reporter.logError(9011, name + ": " + QString::fromUtf8(text::RSEMPTY) + " " +
                                QString::fromUtf8(text::CAPLABEL6) + model::Format("%6d", {k}));
  table.setRows(std::move(scan.rows));
  if (telemetry) {
    table.context.realSense = scan.realSense;
    result.errorSearch = scan.errorSearch;
    result.firstErrorRow = scan.firstErrorRow;
  }
  const Position &begin = scan.begin;
  const int endLine = scan.endLine;

  result.current = CellPos{clampColumn(table, request.cellFocus.col), clampRow(table, request.cellFocus.row)};
  if (request.mode == model::LoadMode::Filter) {
    finishFilter(result, request, reporter);
    result.current->row = clampRow(table, result.current->row);
    return result;
  }
  if (table.context.realSense && result.vehicleCaption)
    *result.vehicleCaption += "+" + QString::fromUtf8(text::RSREALSENSE);
  reporter.status(2, request.outFormatText);
  result.topRow = clampRow(table, request.savedTopRow);
  if (request.timePosition > 0) {
    const int row = rowAtTime(table, request.timePosition);
    result.topRow = row;
    result.current = CellPos{result.current->col, row};
    result.cellFocus = result.current;
  }
  if (request.source != model::DataSource::Remote) {
    Position end;
    if (endLine >= 0) {
      fields.split(lines->line(endLine), ',');
      end = telemetry ? std::pair(fieldText(fields.at(5)), fieldText(fields.at(6)))
                      : std::pair(fieldText(fields.at(2)), fieldText(fields.at(1)));
    }
    logPositions(reporter, begin, end);
  }
  return result;
}

} // namespace skalorin::details
