/*
 * Turns the details rules into what a view asks for: tool tip texts and brushes. The background
 * and the text colour both start from colourOf, which keeps the last cell's answer, so the second
 * question about one cell runs no rule again. The cache lives in mutable members behind const
 * methods, so one decorator belongs to one thread.
 */
#include "views/details_decorator.h"

#include "details/cell_colouring.h"
#include "details/cell_info.h"
#include "model/cell_colors.h"

#include <QBrush>
#include <QColor>

namespace skalorin::views {

// The few colours of the rules as brushes made once: a painted cell then costs no allocation.
const QVariant &DetailsDecorator::brushOf(model::Rgb colour) const {
  // An unordered_map never moves its elements when it grows, so references handed out earlier stay
  // valid.
  auto it = brushes_.find(colour.hex());
  if (it == brushes_.end())
    it = brushes_.emplace(colour.hex(), QVariant(QBrush(QColor(colour.r, colour.g, colour.b)))).first;
  return it->second;
}

QVariant DetailsDecorator::hint(const details::DetailsTable &table, int row, int column) const {
  const QString text = details::GetCellInfo(table.context, table, column, row);
  return text.isEmpty() ? QVariant() : QVariant(text);
}

model::CellColor DetailsDecorator::colourOf(const details::DetailsTable &table, int row, int column) const {
  // The address doesn't reveal new contents in the same table object; tableReplaced() covers that
  // by setting lastRow_ to -1.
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
  return c ? brushOf(*c) : QVariant();
}

QVariant DetailsDecorator::foreground(const details::DetailsTable &table, int row, int column) const {
  const model::CellColor c = colourOf(table, row, column);
  return c ? brushOf(sk_common::FontColorFor(*c)) : QVariant();
}

QVariant DetailsDecorator::headerHint(const details::DetailsTable &table, int column) const {
  return details::HeaderHint(table.context, table, column);
}

} // namespace skalorin::views
