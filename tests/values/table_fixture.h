#pragma once

#include "details/details_table.h"
#include "model/line_list.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// Small details tables for the value chart and count: `records` rows of "0" cells with a time in
// the family's form one second apart (from 14:00:00), and the given cells of some columns in the
// first rows (the last one given repeats to the end).
namespace value_tables {

using namespace skalorin;

using Cells = std::map<int, std::vector<QByteArray>>; // column -> cells of rows 1, 2, ...

inline QByteArray timeOf(const details::TableContext &ctx, int columns, int second) {
  const QByteArray mmss = QStringLiteral("%1:%2")
                              .arg(second / 60, 2, 10, QChar('0'))
                              .arg(second % 60, 2, 10, QChar('0'))
                              .toLatin1();
  if (columns == 80)
    return "14:" + mmss + ".000";
  if (ctx.vehicleType == 90)
    return "2019-05-12 14:" + mmss;
  if (ctx.vehicleType == 91)
    return "14:" + mmss;
  return "20190512 14:" + mmss + ":000";
}

inline details::DetailsTable Table(details::TableContext ctx, int columns, int records,
                                   const Cells &cells = {}) {
  const char sep = ctx.vehicleType == 91 ? ';' : ',';
  QByteArray text;
  QStringList header;
  for (int c = 0; c < columns; ++c)
    header << QStringLiteral("c%1").arg(c);
  text += header.join(QLatin1Char(sep)).toLatin1() + '\n';
  for (int r = 1; r <= records; ++r) {
    QByteArrayList fields;
    for (int c = 0; c < columns; ++c) {
      QByteArray f = c == 0 ? timeOf(ctx, columns, r - 1) : QByteArray("0");
      if (const auto it = cells.find(c); it != cells.end() && !it->second.empty())
        f = it->second[std::min(std::size_t(r - 1), it->second.size() - 1)];
      fields << f;
    }
    text += fields.join(sep) + '\n';
  }
  details::DetailsTable table;
  table.context = ctx;
  table.header = header;
  table.setLines(std::make_shared<model::LineList>(text), sep, false);
  std::vector<int> rows;
  for (int r = 1; r <= records; ++r)
    rows.push_back(r);
  table.setRows(std::move(rows));
  return table;
}

inline details::TableContext Context(details::TableKind kind, int vehicleType, int source = 0) {
  details::TableContext ctx;
  ctx.kind = kind;
  ctx.vehicleType = vehicleType;
  ctx.source = skalorin::model::DataSource(source);
  ctx.fModeColumn = 17;
  return ctx;
}

} // namespace value_tables
