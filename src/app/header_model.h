#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace skalorin::app {

// A table with column headers and no rows: what a table shows before its data model is attached.
class HeaderModel : public QAbstractTableModel {
public:
  explicit HeaderModel(QStringList headers, QObject *parent = nullptr)
      : QAbstractTableModel(parent), headers_(std::move(headers)) {}
  int rowCount(const QModelIndex & = {}) const override { return 0; }
  int columnCount(const QModelIndex &parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
  }
  QVariant data(const QModelIndex &, int = Qt::DisplayRole) const override { return {}; }
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
      return headers_.value(section);
    return {};
  }

private:
  QStringList headers_;
};

} // namespace skalorin::app
