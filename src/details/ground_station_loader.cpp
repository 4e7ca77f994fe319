// The details table of a ground-station flight: telemetry, the ground station's GPS or its radio
// channels, in the full view or filtered by the search text.
#include "details/details_load.h"
#include "details/details_strings.h"
#include "details/load_common.h"
#include "model/reporter.h"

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
// "gps_accH" (shown as exactly that; the columns behind it are not shown).
QStringList tableHeader(const QStringList &fields) {
  QStringList header{QString::fromUtf8(text::RSHDCELL0)};
  for (qsizetype i = 1; i < fields.size(); ++i) {
    if (fields[i].contains(QLatin1String("gps_accH"))) {
      header << QStringLiteral("gps_accH");
      break;
    }
    header << fields[i];
  }
  return header;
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

QString FakeHeader() {
  QString header;
  for (int i = 1; i <= 21; ++i)
    header += QLatin1Char(',') + QString::fromUtf8(text::RSHDCELL[i]);
  return header;
}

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
  int vtype = request.vehicleType;
  int tag = request.fModeColumn;
  bool realSenseAllowed = false;
  if (telemetry) {
    // A flight-mode column is looked for in the first 20 fields at least; a shorter first line is
    // no telemetry header and no record.
    if (headerFields.size() < 20) {
      reporter.logError(9053, name + ": " + QString::fromUtf8(text::RSINVALID) + " " +
                                  QString::fromUtf8(text::CAPLABEL6) + QString::asprintf("%6d", 0));
      return result;
    }
    if (headerFields[19] == QLatin1String("1")) {
      // Old H920 files have no header: line 0 is already a record.
      headerless = true;
      headerFields = FakeHeader().split(QLatin1Char(','));
    }
    result.firstErrorRow = 0;
    dep::FModeFinden(headerFields, tag, vtype);
    if (vtype == 10) {
      if (request.cleanHPlus)
        reporter.log(QString::fromUtf8(text::CAPCHECKBOX9));
      headerFields[3] = QString::fromUtf8(text::RSREST);
    } else {
      model::Fields second;
      if (n > 2)
        second.split(lines->line(2), ',');
      vtype = dep::StrToIntDef(second.at(tag + 2), 5);
      if (request.thunderbird && vtype == 5) {
        vtype = 14;
        result.copterText = dep::VTypeToStr(14);
      }
    }
    result.vehicleCaption = dep::VTypeToStr(vtype);
    realSenseAllowed = vtype == 5;
  }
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
  table.setLines(lines, ',', false);

  std::vector<int> &rows = table.rows();
  rows.reserve(size_t(request.mode == 0 ? records : 16));
  const bool skipE7 = telemetry && vtype == 10 && request.cleanHPlus;
  Position begin;
  int endLine = -1; // last record read; its position is the end position
  for (int k = headerless ? 0 : 1; k < n; ++k) {
    const QByteArrayView line = lines->line(k);
    if (skipE7 && line.contains("E7"))
      continue;
    fields.split(line, ',');
    if (fields.size() < 7) {
      reporter.logError(9011, name + ": " + QString::fromUtf8(text::RSEMPTY) + " " +
                                  QString::fromUtf8(text::CAPLABEL6) + QString::asprintf("%6d", k));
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
      if (realSenseAllowed && fields.at(tag - 1) == "245")
        table.context.realSense = true;
      const int flags = dep::StrToIntDef(fields.at(tag + 3), 0);
      if (flags != 0 && flags != 1) {
        result.errorSearch = true;
        if (result.firstErrorRow == 0)
          result.firstErrorRow = row;
      }
      if (!begin && bothNonZero(fields.at(5), fields.at(6)) && dep::IsFlyingMode(fields.at(tag), vtype, true))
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
    const int row = rowAfterTime(table, request.timePosition);
    result.topRow = clampRow(table, row - request.visibleRows - 1);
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
