// The details table of a Breeze log and of an H501 recorder file.
#include "details/details_load.h"
#include "details/details_strings.h"
#include "details/load_common.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/reporter.h"
#include "model/sk_common.h"
#include "model/yun_defs.h"

namespace skalorin::details {

using namespace common;

namespace {

QString fieldText(QByteArrayView f) {
  return QString::fromUtf8(f);
}

// The unit test reads fields 3 to 9 of the second record, one after the other; a field it cannot
// read sets the mark back. Field 9 is read last, so a record without it never has the mark.
bool largerUnits(const LineSource &lines) {
  const model::Fields second(lines.line(model::breeze::kUnitTestLine), model::kBreezeSeparator);
  return second.has(model::breeze::kSpeedCm) && model::breeze::UsesLargerUnits(second);
}

struct FamilyRules {
  TableKind kind;
  char separator;
  int vehicleType;
  int headerLine; // line of the column names; records follow it
  int minFields;  // a shorter record is invalid
  int errorTag;   // log tag of an invalid record
  int latField, lonField;
};

constexpr FamilyRules breezeRules{TableKind::Breeze,         model::kBreezeSeparator,
                                  model::kVtBreeze,          model::breeze::kColumnNamesLine,
                                  model::breeze::kMinFields, 9229,
                                  model::breeze::kLatitude,  model::breeze::kLongitude};
constexpr FamilyRules h501Rules{TableKind::H501,        model::kH501Separator,  model::kVtH501, 0, 15, 9391,
                                model::h501::kLatitude, model::h501::kLongitude};

// What the pass over the records finds; the loader reports it once the file is read.
struct RecordScan {
  std::vector<int> rows;    // the table's rows
  int invalid = 0;          // records of too few fields
  bool errorSearch = false; // records with error flags exist
  int firstErrorRow = 0;    // the first of them (0: none)
  Position begin;           // the first position
  int endLine = -1;         // the last record read
};

// The loader's work on each record, done on every block of lines while it is read.
class RecordScanner {
public:
  RecordScanner(const FamilyRules &rules, const LoadRequest &request) : rules_(rules), request_(request) {}

  void scan(const LineSource &lines, qsizetype first, qsizetype end, const model::SeparatorMarks &marks) {
    if (!reserved_ && request_.mode == model::LoadMode::All) {
      // A row a record of at least one byte a field: room that is not used is never touched.
      scan_.rows.reserve(std::size_t(lines.bytes().size() / qMax(rules_.minFields, 1) + 16));
      reserved_ = true;
    }
    const qsizetype from = qMax<qsizetype>(first, rules_.headerLine + 1);
    if (request_.mode != model::LoadMode::All) {
      for (qsizetype k = from; k < end; ++k)
        record(lines, marks, int(k));
      return;
    }
    model::bits::WithFastestBits([&]<class Bits>() {
      for (qsizetype k = from; k < end; ++k)
        fullViewRecord<Bits>(lines, marks, int(k));
    });
  }
  RecordScan &result() { return scan_; }

private:
  // A record of the full view: its fields from the marks where they hold it.
  template <class Bits>
  void fullViewRecord(const LineSource &lines, const model::SeparatorMarks &marks, int k) {
    const auto use = [&](const auto &fields) {
      take(k, !fields.has(columns_[kLast]), [&](int which) { return fields.at(columns_[which]); });
    };
    if (!model::WithMarkedLine<Bits>(marks, lines.offset(k), lines.line(k), use))
      record(lines, marks, k);
  }

  Q_NEVER_INLINE void record(const LineSource &lines, const model::SeparatorMarks &marks, int k) {
    const QByteArrayView line = lines.line(k);
    if (request_.mode == model::LoadMode::Filter) {
      fields_.split(line, rules_.separator);
      if (int(fields_.size()) < rules_.minFields)
        ++scan_.invalid;
      else if (FilterMatches(filterCell(fields_, request_.searchColumn), request_.searchText))
        scan_.rows.push_back(k);
      return;
    }
    picker_.reset(marks, lines.offset(k), line, rules_.separator);
    take(k, !picker_.has(columns_[kLast]), [&](int which) { return picker_.at(columns_[which]); });
  }

  // What a record of the full view gives: its row (empty for one of too few fields), and what it
  // shows of the flight. field(which) is the record's field of the column columns_[which]; only the
  // fields that can still change the result are asked for.
  template <class Field> void take(int k, bool tooShort, const Field &field) {
    std::vector<int> &rows = scan_.rows;
    if (tooShort) {
      ++scan_.invalid;
      rows.push_back(-1);
      return;
    }
    rows.push_back(k);
    const int row = int(rows.size());
    const bool breeze = rules_.kind == TableKind::Breeze;
    // Only the first record with error flags changes what the search starts from.
    if (breeze && !scan_.errorSearch && HasErrorFlags(field(kFlags))) {
      scan_.errorSearch = true;
      scan_.firstErrorRow = row;
    }
    if (!scan_.begin)
      seekBegin(field(kLat), field(kLon), breeze ? field(kGps) : QByteArrayView());
    scan_.endLine = k;
  }

  Q_NEVER_INLINE void seekBegin(QByteArrayView lat, QByteArrayView lon, QByteArrayView gps) {
    if ((rules_.kind != TableKind::Breeze || yun_defs::BrGPSFix(QString::fromUtf8(gps))) &&
        bothNonZero(lat, lon))
      scan_.begin = std::pair(fieldText(lat), fieldText(lon));
  }

  const FamilyRules &rules_;
  const LoadRequest &request_;
  bool reserved_ = false;
  model::Fields fields_;
  model::MarkedFields picker_;
  // The fields a record is looked at for, and their columns.
  enum Wanted { kLat, kLon, kFlags, kGps, kLast, kWanted };
  const qsizetype columns_[kWanted] = {rules_.latField, rules_.lonField, model::breeze::kErrorFlags,
                                       model::breeze::kGps, rules_.minFields - 1};
  RecordScan scan_;
};

LoadResult loadFamily(const FamilyRules &rules, const LoadRequest &request, Reporter &reporter) {
  const bool breeze = rules.kind == TableKind::Breeze;
  LoadResult result;
  result.table = DetailsTable::blank(0, 1);
  result.table.context.kind = TableKind::Empty;
  result.table.context.androidUtc = request.androidUtc;
  result.table.context.flightKey = request.flightKey;

  const QString name = fileNameOnly(request.fileName);
  RecordScanner scanner(rules, request);
  auto lines = readLines(request.fileName, reporter, rules.separator,
                         [&](const LineSource &read, qsizetype first, qsizetype end,
                             const model::SeparatorMarks &marks) { scanner.scan(read, first, end, marks); });
  if (!lines)
    return result;
  const int n = int(lines->size());
  // A Breeze log needs its nine header lines and one record, an H501 file a header and a record.
  if (n < rules.headerLine + 2) {
    tell(reporter, name + " " + QString::fromUtf8(text::RSEMPTY));
    return result;
  }

  TableContext context;
  context.kind = rules.kind;
  context.source = model::DataSource::Telemetry;
  context.vehicleType = rules.vehicleType;
  context.fModeColumn = request.fModeColumn;
  context.flightKey = request.flightKey;
  context.androidUtc = request.androidUtc;
  QString caption = yun_defs::VTypeToStr(rules.vehicleType);
  if (breeze) {
    context.androidUtc = model::breeze::IsAndroidLog(*lines);
    const QByteArrayView serial = lines->line(model::breeze::kSerialLine);
    if (serial.startsWith("DroneSN")) {
      QString text = fieldText(serial);
      text.replace(text.indexOf(QLatin1String("DroneSN"), 0, Qt::CaseInsensitive), 7, caption);
      caption = text;
    }
    result.copterText = caption;
  }
  result.vehicleCaption = caption;
  result.vehicleType = rules.vehicleType;

  const int records = n - rules.headerLine - 1;
  result.firstErrorRow = 0;
  result.dataPointMax = breeze ? records : n;
  result.numPointsMax = n - 10;
  reporter.status(1, QString::number(records));
  reporter.log(QString::number(records) + " " + QString::fromUtf8(text::RSDS));
  reporter.status(5, request.fileName);
  if (breeze)
    reporter.log(request.fileName);

  DetailsTable &table = result.table;
  table = DetailsTable();
  model::Fields fields;
  fields.split(lines->line(rules.headerLine), rules.separator);
  for (auto f : fields)
    table.header << fieldText(f);
  limitColumns(table, request.fileName, reporter);
  table.setLines(lines, rules.separator, false);
  if (breeze)
    context.largerUnits = largerUnits(*lines);
  table.context = context;

  RecordScan &scan = scanner.result();
  for (int k = 0; k < scan.invalid; ++k)
    reporter.logError(rules.errorTag, yun_defs::RSINVALID.toString() + " " + QString::fromUtf8(text::RSDS));
  table.setRows(std::move(scan.rows));
  result.errorSearch = scan.errorSearch;
  result.firstErrorRow = scan.firstErrorRow;
  const Position &begin = scan.begin;
  Position end;
  const int endLine = scan.endLine;

  if (request.mode == model::LoadMode::Filter) {
    finishFilter(result, request, reporter);
    return result;
  }
  if (endLine >= 0) {
    fields.split(lines->line(endLine), rules.separator);
    end = std::pair(fieldText(fields.at(rules.latField)), fieldText(fields.at(rules.lonField)));
  }
  reporter.status(2, request.outFormatText);
  result.topRow = clampRow(table, request.savedTopRow);
  if (request.timePosition > 0) {
    result.topRow = rowAtTime(table, request.timePosition);
  }
  if (breeze) {
    auto coords = [](const Position &p) -> Position {
      if (!p)
        return p;
      return std::pair(yun_defs::BrCoordFormat(p->first), yun_defs::BrCoordFormat(p->second));
    };
    logPositions(reporter, coords(begin), coords(end));
  } else {
    logPositions(reporter, begin, end);
  }
  return result;
}

} // namespace

LoadResult BrAnzeigeCSV(const LoadRequest &request, Reporter &reporter) {
  return loadFamily(breezeRules, request, reporter);
}

LoadResult H501AnzeigeCSV(const LoadRequest &request, Reporter &reporter) {
  return loadFamily(h501Rules, request, reporter);
}

} // namespace skalorin::details
