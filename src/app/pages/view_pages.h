#pragma once

#include <QWidget>

class QTableView;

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

} // namespace skalorin::app
