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

LoadResult loadFamily(const FamilyRules &rules, const LoadRequest &request, Reporter &reporter) {
  const bool breeze = rules.kind == TableKind::Breeze;
  LoadResult result;
  result.table = DetailsTable::blank(0, 1);
  result.table.context.kind = TableKind::Empty;
  result.table.context.androidUtc = request.androidUtc;
  result.table.context.flightKey = request.flightKey;

  const QString name = fileNameOnly(request.fileName);
  auto lines = readLines(request.fileName, reporter);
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

  std::vector<int> &rows = table.rows();
  rows.reserve(size_t(request.mode == model::LoadMode::All ? records : 16));
  Position begin, end;
  int endLine = -1; // last record read
  for (int k = rules.headerLine + 1; k < n; ++k) {
    fields.split(lines->line(k), rules.separator);
    if (int(fields.size()) < rules.minFields) {
      reporter.logError(rules.errorTag, yun_defs::RSINVALID.toString() + " " + QString::fromUtf8(text::RSDS));
      if (request.mode == model::LoadMode::All)
        rows.push_back(-1);
      continue;
    }
    if (request.mode == model::LoadMode::Filter) {
      if (FilterMatches(filterCell(fields, request.searchColumn), request.searchText))
        rows.push_back(k);
      continue;
    }
    rows.push_back(k);
    const int row = int(rows.size());
    const QByteArrayView lat = fields.at(rules.latField);
    const QByteArrayView lon = fields.at(rules.lonField);
    if (breeze) {
      const int flags = sk_common::StrToIntDef(fields.at(model::breeze::kErrorFlags), 0);
      if (flags != 0 && flags != 1) {
        result.errorSearch = true;
        if (result.firstErrorRow == 0)
          result.firstErrorRow = row;
      }
    }
    if (!begin && (!breeze || yun_defs::BrGPSFix(QString::fromUtf8(fields.at(model::breeze::kGps)))) &&
        bothNonZero(lat, lon))
      begin = std::pair(fieldText(lat), fieldText(lon));
    endLine = k;
  }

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
