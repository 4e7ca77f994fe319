#pragma once

#include "app/pages/details_page.h"

#include <QWidget>

class QTableView;

namespace skalorin::app {

// Page "Übersicht": one row per flight of the open folder.
class OverviewPage : public QWidget {
public:
  explicit OverviewPage(QWidget *parent = nullptr);
  QTableView *gridOverview;
};

} // namespace skalorin::app
