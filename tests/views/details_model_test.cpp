/*
 * Checks the table model and its view helpers against a small CSV written to a temporary directory
 * and read back through the real loader, so parsing and display are tested together. The tests
 * cover row and header mapping, hints supplied by a decorator, and row height and column fitting.
 * A wide in-memory model stands in for the CSV where only the column limit matters.
 */
#include "details/details_load.h"
#include "model/reporter.h"
#include "views/details_model.h"

#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skalorin;

namespace {

class Hints : public views::CellDecorator {
public:
  // Puts its own arguments and the cell text into the hint, so a test can see which row numbering
  // the model passed in.
  QVariant hint(const details::DetailsTable &t, int row, int column) const override {
    return QString("%1/%2/%3").arg(row).arg(column).arg(t.cell(row, column));
  }
};

details::DetailsTable h501Table(QTemporaryDir &dir) {
  const QString path = dir.filePath("H501_x.csv");
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write("time;link;lat;lon\n");
  // Both %1 marks take the same zero-padded number, so i = 7 gives time 10:00:07 and latitude
  // 48.07, and each row can be recognised by its values.
  for (int i = 0; i < 30; ++i)
    f.write(QString("10:00:%1;7;48.%1;11.5;1;1;0;0;0;8.1;0;0;0;0;0;0\n").arg(i, 2, 10, QChar('0')).toUtf8());
  // Closing flushes the buffered rows to disk before the loader opens the same path.
  f.close();
  details::LoadRequest r;
  r.fileName = path;
  NullReporter quiet;
  return details::H501AnzeigeCSV(r, quiet).table;
}

} // namespace

TEST(DetailsModel, RowsAreTheTableRowsBelowTheHeader) {
  QTemporaryDir dir;
  views::DetailsModel model;
  model.setTable(h501Table(dir));
  EXPECT_EQ(model.rowCount(), 30);
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "lat");
  EXPECT_EQ(model.headerData(0, Qt::Vertical).toInt(), 1); // table row 1 = file line 1
  EXPECT_EQ(model.index(0, 0).data().toString(), "10:00:00");
  EXPECT_EQ(model.index(29, 2).data().toString(), "48.29");
  EXPECT_FALSE(model.index(3, 3).data(Qt::ToolTipRole).isValid());
  EXPECT_FALSE(model.index(3, 3).data(Qt::BackgroundRole).isValid());
  EXPECT_GT(model.rowTime(2), 0);
}

TEST(DetailsModel, HintsComeFromTheDecoratorWithTableRows) {
  QTemporaryDir dir;
  views::DetailsModel model;
  model.setTable(h501Table(dir));
  Hints hints;
  model.setDecorator(&hints);
  // Model row 0 reaches the decorator as table row 1, because the header occupies table row 0.
  EXPECT_EQ(model.index(0, 2).data(Qt::ToolTipRole).toString(), "1/2/48.00");
  model.setDecorator(nullptr);
  EXPECT_FALSE(model.index(0, 2).data(Qt::ToolTipRole).isValid());
}

TEST(DetailsModel, ViewHasFixedRowsAndFittedColumns) {
  QTemporaryDir dir;
  views::DetailsModel model;
  model.setTable(h501Table(dir));
  QTableView view;
  view.setModel(&model);
  views::UseFixedRowHeight(&view);
  views::FitColumns(&view, 10);
  EXPECT_EQ(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
  EXPECT_GE(view.columnWidth(0), view.fontMetrics().horizontalAdvance("10:00:00"));
}

// A table of very many columns (a header line of thousands of fields) is fitted in its first columns
// only; the others keep the default width.
TEST(DetailsModel, OnlyTheFirstColumnsOfAVeryWideTableAreFitted) {
  QStandardItemModel model(3, views::kFittedColumns + 100);
  for (int c = 0; c < model.columnCount(); ++c)
    model.setHorizontalHeaderItem(c, new QStandardItem(QString(60, QChar('w'))));
  QTableView view;
  view.setModel(&model);
  const int defaultWidth = view.horizontalHeader()->defaultSectionSize();
  views::FitColumns(&view, 3);
  // Indexes kFittedColumns - 1 and kFittedColumns straddle the limit, so an off-by-one in either
  // direction fails here.
  EXPECT_GT(view.columnWidth(views::kFittedColumns - 1), defaultWidth);
  EXPECT_EQ(view.columnWidth(views::kFittedColumns), defaultWidth);
  EXPECT_EQ(view.columnWidth(model.columnCount() - 1), defaultWidth);
}
