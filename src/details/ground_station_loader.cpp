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
  auto lines = readLines(request.fileName, reporter);
  if (!lines)
    return result;
  const int n = int(lines->size());
  if (n < 2) {
    tell(reporter, request.fileName + " " + QString::fromUtf8(text::RSEMPTY));
    tell(reporter, name + " " + QString::fromUtf8(text::RSEMPTY));
    return result;
  }
  tell(reporter, request.fileName);

  const bool telemetry = request.source == 0;
  model::Fields fields;
  fields.split(lines->line(0), ',');
  QStringList headerFields = toStrings(fields);
  bool headerless = false;
  model::LogContext ctx;
  ctx.settings.thunderbird = request.thunderbird;
  ctx.settings.cleanHPlus = request.cleanHPlus;
  ctx.vehicleType = request.vehicleType;
  ctx.fModeColumn = request.fModeColumn;
  if (telemetry) {
    // A shorter first line is neither a telemetry header nor a record.
    if (fields.size() <= model::telemetry::kVehicleType) {
      reporter.logError(9053, name + ": " + yun_defs::RSINVALID.toString() + " " +
                                  QString::fromUtf8(text::CAPLABEL6) + model::Format("%6d", {0}));
      return result;
    }
    if (model::telemetry::IsHeaderlessH920(fields)) {
      // Old H920 files have no header: line 0 is already a record.
      headerless = true;
      headerFields = model::telemetry::FakeHeader().split(QLatin1Char(','));
    }
    result.firstErrorRow = 0;
    model::ReadTelemetryVehicleType(*lines, ctx);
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
  const bool realSenseAllowed = telemetry && vtype == model::kVtTyphoonH;
  result.vehicleType = vtype;
  result.fModeColumn = tag;

  const int records = headerless ? n : n - 1;
  result.dataPointMax = n;
  result.numPointsMax = n - 10;
  reporter.status(1, QString::number(records));
  reporter.log(QString::number(records) + " " + QString::fromUtf8(text::RSDS));

  DetailsTable &table = result.table;
  table = DetailsTable();
  table.context.kind = kindOfSource(request.source);
  table.context.source = request.source;
  table.context.vehicleType = vtype;
  table.context.fModeColumn = tag;
  table.context.flightKey = request.flightKey;
  table.header = tableHeader(headerFields);
  limitColumns(table, request.fileName, reporter);
  table.setLines(lines, ',', false);

  std::vector<int> &rows = table.rows();
  rows.reserve(size_t(request.mode == 0 ? records : 16));
  Position begin;
  int endLine = -1; // last record read; its position is the end position
  for (int k = headerless ? 0 : 1; k < n; ++k) {
    const QByteArrayView line = lines->line(k);
    if (telemetry && ctx.skipsE7Record(line)) {
      // The row stays, empty, so that row r still shows line r.
      if (request.mode == 0)
        rows.push_back(-1);
      continue;
    }
    fields.split(line, ',');
    if (fields.size() < model::telemetry::kMinFields) {
      reporter.logError(9011, name + ": " + QString::fromUtf8(text::RSEMPTY) + " " +
                                  QString::fromUtf8(text::CAPLABEL6) + model::Format("%6d", {k}));
      if (request.mode == 0)
        rows.push_back(-1);
      continue;
    }
    if (request.mode == 1) {
      if (FilterMatches(filterCell(fields, request.searchColumn), request.searchText))
        rows.push_back(k);
      continue;
    }
    rows.push_back(k);
    const int row = int(rows.size());
    if (telemetry) {
      if (realSenseAllowed && fields.at(ctx.compassStatusColumn()) == "245")
        table.context.realSense = true;
      const int flags = sk_common::StrToIntDef(fields.at(ctx.errorFlagsColumn()), 0);
      if (flags != 0 && flags != 1) {
        result.errorSearch = true;
        if (result.firstErrorRow == 0)
          result.firstErrorRow = row;
      }
      if (!begin && bothNonZero(fields.at(5), fields.at(6)) &&
          model::IsFlyingMode(fields.at(tag), vtype, true))
        begin = std::pair(fieldText(fields.at(5)), fieldText(fields.at(6)));
      endLine = k;
    } else if (request.source == 1) {
      if (!begin && k > 6 && bothNonZero(fields.at(1), fields.at(2)))
        begin = std::pair(fieldText(fields.at(2)), fieldText(fields.at(1)));
      endLine = k;
    }
  }

  result.current = CellPos{clampColumn(table, request.cellFocus.col), clampRow(table, request.cellFocus.row)};
  if (request.mode == 1) {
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
  if (request.source != 2) {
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
