#pragma once

#include "app/pages/details_page.h"

#include <QWidget>

class QTableView;

namespace skalorin::views {
class TimeChart;
}

namespace skalorin::app {

// Page "Übersicht": one row per flight of the open folder.
class OverviewPage : public QWidget {
public:
  explicit OverviewPage(QWidget *parent = nullptr);
  QTableView *gridOverview;
};

// Page "Höhenprofil": the height chart. Its series and lines in the order of the chart's list.
class HdiaPage : public QWidget {
public:
  explicit HdiaPage(QWidget *parent = nullptr);
  views::TimeChart *Chart1;
  // Chart1's series: the six flight-mode classes' bars (class 1 to 6), the battery and the altitude.
  int Chart1BarSeries[6];
  int Chart1LineSeries1;   // battery voltage or percent, right axis
  int Chart1LineSeries2;   // altitude, left axis
  int Chart1ConstantLine1; // end of the analysis range under the cursor
  int Chart1ConstantLine2; // low-voltage warning level, right axis
};

// Page "Schnellanalyse": three time charts one above the other, each a third of the page height.
class Analyze3Page : public QWidget {
public:
  explicit Analyze3Page(QWidget *parent = nullptr);
  views::TimeChart *Chart3;
  views::TimeChart *Chart4;
  views::TimeChart *Chart5;
  // Each chart's value line; Chart3 also marks the records of a lost radio link (fsk_rssi 0) at -1.
  static constexpr int LineSeries1 = 0;
  int Chart3LineSeries2;

protected:
  void resizeEvent(QResizeEvent *event) override;
};

} // namespace skalorin::app
