#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace skalorin::views {

// The result list of the flight book and the problem scan: a running number and a text per row,
// under two header cells. Rows are only ever appended while a run goes on, so a scan of many
// thousand files shows its hits as they come. A click on a header sorts by that column; the
// numbers of column 0 sort as numbers.
class ScanResultModel : public QAbstractTableModel {
public:
  explicit ScanResultModel(QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // Removes every row; the headers stay.
  void clear();
  void setHeader(int column, const QString &text);
  QString header(int column) const;
  void appendRow(const QString &number, const QString &text);
  // Cell text of a row (0 number, 1 text); empty out of range.
  QString cell(int row, int column) const;
  // The whole table as text: header and rows, cells separated by tabs, rows by line ends.
  QString tableText() const;

private:
  std::array<QString, 2> header_;
  std::vector<std::array<QString, 2>> rows_;
};

} // namespace skalorin::views
