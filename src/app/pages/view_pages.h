#pragma once

#include <QWidget>

class QTableView;
class QCustomPlot;

namespace skalorin::app {

// Page "Übersicht": one row per flight of the open folder.
class OverviewPage : public QWidget {
public:
  explicit OverviewPage(QWidget *parent = nullptr);
  QTableView *gridOverview;
};

// Page "Datei sichten": the records of one flight.
class DetailsPage : public QWidget {
public:
  explicit DetailsPage(QWidget *parent = nullptr);
  QTableView *gridDetails;
};

// Page "Höhenprofil": the height chart.
class HdiaPage : public QWidget {
public:
  explicit HdiaPage(QWidget *parent = nullptr);
  QCustomPlot *Chart1;
};

// Page "Schnellanalyse": three time charts one above the other, each a third of the page height.
class Analyze3Page : public QWidget {
public:
  explicit Analyze3Page(QWidget *parent = nullptr);
  QCustomPlot *Chart3;
  QCustomPlot *Chart4;
  QCustomPlot *Chart5;

protected:
  void resizeEvent(QResizeEvent *event) override;
};

} // namespace skalorin::app
