#pragma once

#include "model/colors.h"

#include "views/details_model.h"
#include <unordered_map>

namespace skalorin::views {

// The hints and colours of the details table from the core's rules: a hint for the cell the mouse is
// over, a colour for each cell as it is painted. Nothing is computed ahead for the whole table.
class DetailsDecorator : public CellDecorator {
public:
  QVariant hint(const details::DetailsTable &table, int row, int column) const override;
  QVariant background(const details::DetailsTable &table, int row, int column) const override;
  QVariant foreground(const details::DetailsTable &table, int row, int column) const override;
  QVariant headerHint(const details::DetailsTable &table, int column) const override;
  void tableReplaced() const override { lastRow_ = -1; }

private:
  // A cell is asked for its text colour and its background one after the other: its colour is
  // worked out once, until another cell is asked for or another table is shown.
  model::CellColor colourOf(const details::DetailsTable &table, int row, int column) const;
  mutable const details::DetailsTable *lastTable_ = nullptr;
  mutable int lastRow_ = -1, lastColumn_ = -1;
  mutable model::CellColor lastColour_;
  const QVariant &brushOf(model::Rgb colour) const;
  mutable std::unordered_map<std::uint32_t, QVariant> brushes_;
};

} // namespace skalorin::views
