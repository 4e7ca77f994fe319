#pragma once

#include "app/pages/flight_page.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QPoint;

class QTableView;

namespace skalorin::flightlog {
struct Overview;
}
namespace skalorin::views {
class OverviewModel;
}

namespace skalorin::app {

class FrozenColumn;
class TForm1;

// Page "Übersicht": one row per flight of the open folder and the totals. A click on a flight row
// chooses the flight in the frame's flight list, a double click opens it on the page visited last;
// a header click sorts, Ctrl+C copies the table. The page keeps its top row in the folder's table
// positions (TOPP), so that it stands where it was left when it is shown again.
class OverviewPage : public QWidget, public FlightPage {
  Q_OBJECT
public:
  // The page reads the frame's flight list, pages and open folder, and writes its top row into the
  // folder's table positions.
  explicit OverviewPage(TForm1 &frame, QWidget *parent = nullptr);

  QTableView *gridOverview;

  // The overview of the folder just opened, its flights in the order of `keys` (the flight list's):
  // scrolled to its left edge, its columns fitted, its first flight current.
  void showOverview(std::shared_ptr<const flightlog::Overview> overview, const QStringList &keys);
  // FlightPage: the page scrolls back to the top row kept for it.
  void showFlight(const ShownFlight &flight) override;
  // A folder without flights: no rows, the header of an empty overview.
  void clear() override;

  // The overview's current row becomes the row of the flight chosen in the flight list; the table
  // is not scrolled.
  void markSelectedFlightInOverview();
  // The page a double click on a flight opens (the page visited last among details, height chart
  // and quick charts).
  void setGridOverviewTag(int page) { gridOverviewTag = page; }
  // The overview shown; nullptr before a folder was opened.
  const flightlog::Overview *overview() const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // The overview shows a new table, scrolled to its left edge; the one before goes.
  void setOverviewModel(views::OverviewModel *model);
  // The whole row under the mouse is selected; a flight row selects its flight in the list.
  void overviewMouseUp(const QPoint &pos);
  void sortByColumn(int column);
  void gridOverviewDblClick();

  TForm1 &frame_;
  views::OverviewModel *overviewModel = nullptr;
  FrozenColumn *overviewKeys = nullptr; // the key column, kept on screen
  int gridOverviewTag = 1;              // page opened by a double click
  // Toggled by every header click (the first one sorts descending).
  Qt::SortOrder overviewSortOrder_ = Qt::AscendingOrder;
};

} // namespace skalorin::app
