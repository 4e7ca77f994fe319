#pragma once

#include "flightlog/overview.h"
#include "model/log_context.h"

#include <QAbstractTableModel>

class QTableView;

#include <functional>
#include <memory>
#include <vector>

namespace skalorin::views {

// The flight overview as a table: one row per flight, the totals row last. The header row of the
// overview is the horizontal header (its first cell holds the file count). Sorting moves the flight
// rows only; the totals row stays last.
class OverviewModel : public QAbstractTableModel {
public:
  // `warnBits` gives the warning bits of a flight by the index of its row in the overview (its place in
  // the flight list), so that the colours follow the flight. The overview may be shared with others
  // that read it (the log's block of it).
  OverviewModel(std::shared_ptr<const flightlog::Overview> overview, int vehicleType,
                model::LogSettings settings, std::function<quint32(int flight)> warnBits,
                QObject *parent = nullptr);
  OverviewModel(flightlog::Overview overview, int vehicleType, model::LogSettings settings,
                std::function<quint32(int flight)> warnBits, QObject *parent = nullptr);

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
  const flightlog::Overview &overview() const { return *overview_; }

private:
  const flightlog::OverviewCells &cells(int row) const;
  // The vehicle type of a flight row as its log was read (the voltage hints count its cells).
  int rowVehicleType(int row) const;

  std::shared_ptr<const flightlog::Overview> overview_;
  std::vector<int> order_; // row -> index into overview_->rows
  int vehicleType_;
  model::LogSettings settings_;
  std::function<quint32(int)> warnBits_;
};

// Fits the overview's columns to their headers, the first `sampleRows` rows and the last row (the
// totals) as a view would fit them to every row: measuring every cell of a large folder would cost
// more than reading it.
void FitOverviewColumns(QTableView *view, int sampleRows);

} // namespace skalorin::views
