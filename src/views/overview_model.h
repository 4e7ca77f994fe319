#pragma once

#include "flightlog/overview.h"
#include "model/log_context.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace skalorin::views {

// The flight overview as a table: one row per flight, the totals row last. The header row of the
// overview is the horizontal header (its first cell holds the file count). Sorting moves the flight
// rows only; the totals row stays last.
class OverviewModel : public QAbstractTableModel {
public:
  // `warnBits` gives the warning bits of a flight by its key, so that the colours follow the flight.
  OverviewModel(flightlog::Overview overview, int vehicleType, model::LogSettings settings,
                std::function<quint32(const QString &key)> warnBits, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  bool isFlightRow(int row) const;
  // The flight key of a row (empty for the totals row).
  QString key(int row) const;
  // The whole table as text: header and rows, cells separated by tabs, rows by line ends.
  QString tableText() const;
  const flightlog::Overview &overview() const { return overview_; }

private:
  const flightlog::OverviewCells &cells(int row) const;

  flightlog::Overview overview_;
  std::vector<int> order_; // row -> index into overview_.rows
  int vehicleType_;
  model::LogSettings settings_;
  std::function<quint32(const QString &)> warnBits_;
};

} // namespace skalorin::views
