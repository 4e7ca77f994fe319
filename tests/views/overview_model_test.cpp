#include "flightlog/overview.h"
#include "views/overview_model.h"

#include <QTableView>
#include <gtest/gtest.h>

using namespace skalorin;

namespace {

// An overview of `flights` rows whose "Strecke" cells are short, but for the rows in `wide`.
flightlog::Overview Flights(int flights, std::initializer_list<int> wide) {
  flightlog::Overview overview;
  overview.header = flightlog::OverviewHeader();
  for (int i = 0; i < flights; ++i) {
    flightlog::OverviewRow row;
    row.cells[0] = QString::number(i + 1);
    row.cells[7] = QStringLiteral("1.0m");
    overview.rows.push_back(row);
  }
  for (int r : wide)
    overview.rows[std::size_t(r)].cells[7] = QString(60, QLatin1Char('W'));
  return overview;
}

int FittedWidth(flightlog::Overview overview) {
  views::OverviewModel model(std::move(overview), 5, {}, {});
  QTableView view;
  view.setModel(&model);
  views::FitOverviewColumns(&view, 10);
  return view.columnWidth(7);
}

} // namespace

// The columns fit the first rows and the last one, not every row of a large folder: a wide cell in
// the sample or the last row widens its column, one further down does not.
TEST(OverviewModel, ColumnsFitASampleOfTheRows) {
  const int narrow = FittedWidth(Flights(500, {}));
  const int wideText = QTableView().fontMetrics().horizontalAdvance(QString(60, QLatin1Char('W')));
  EXPECT_LT(narrow, wideText);
  EXPECT_GE(FittedWidth(Flights(500, {3})), wideText);
  EXPECT_GE(FittedWidth(Flights(500, {499})), wideText);
  EXPECT_EQ(FittedWidth(Flights(500, {250})), narrow);
}
