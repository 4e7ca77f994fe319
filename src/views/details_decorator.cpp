#include "views/details_decorator.h"

#include "details/cell_colouring.h"
#include "details/cell_info.h"
#include "model/cell_colors.h"

#include <QBrush>
#include <QColor>

namespace skalorin::views {

namespace {
QColor toQColor(model::Rgb c) {
  return QColor(c.r, c.g, c.b);
}
} // namespace

QVariant DetailsDecorator::hint(const details::DetailsTable &table, int row, int column) const {
  const QString text = details::GetCellInfo(table.context, table, column, row);
  return text.isEmpty() ? QVariant() : QVariant(text);
}

model::CellColor DetailsDecorator::colourOf(const details::DetailsTable &table, int row, int column) const {
  if (row != lastRow_ || column != lastColumn_ || &table != lastTable_) {
    lastTable_ = &table;
    lastRow_ = row;
    lastColumn_ = column;
    lastColour_ = details::gridDetailsPrepareCanvas(table.context, table, column, row);
  }
  return lastColour_;
}

QVariant DetailsDecorator::background(const details::DetailsTable &table, int row, int column) const {
  const model::CellColor c = colourOf(table, row, column);
  return c ? QVariant(QBrush(toQColor(*c))) : QVariant();
}

QVariant DetailsDecorator::foreground(const details::DetailsTable &table, int row, int column) const {
  const model::CellColor c = colourOf(table, row, column);
  return c ? QVariant(QBrush(toQColor(sk_common::FontColorFor(*c)))) : QVariant();
}

QVariant DetailsDecorator::headerHint(const details::DetailsTable &table, int column) const {
  return details::HeaderHint(table.context, table, column);
}

} // namespace skalorin::views
