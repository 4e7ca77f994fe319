#include "app/pages/view_pages.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace skalorin::app {

namespace {

QTableView *makeGrid(const QString &name, QWidget *parent) {
  auto *grid = new QTableView(parent);
  grid->setObjectName(name);
  grid->setAlternatingRowColors(true);
  grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid->setWordWrap(false);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setHighlightSections(false);
  return grid;
}

QCustomPlot *makeChart(const QString &name, QWidget *parent) {
  auto *chart = new QCustomPlot(parent);
  chart->setObjectName(name);
  chart->setBackground(parent->palette().color(QPalette::Base));
  return chart;
}

QVBoxLayout *pageLayout(QWidget *page) {
  auto *layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  return layout;
}

} // namespace

OverviewPage::OverviewPage(QWidget *parent) : QWidget(parent), gridOverview(makeGrid("gridOverview", this)) {
  setObjectName(QStringLiteral("tabOverview"));
  pageLayout(this)->addWidget(gridOverview);
}

DetailsPage::DetailsPage(QWidget *parent) : QWidget(parent), gridDetails(makeGrid("gridDetails", this)) {
  setObjectName(QStringLiteral("tabDetails"));
  gridDetails->setContextMenuPolicy(Qt::CustomContextMenu);
  pageLayout(this)->addWidget(gridDetails);
}

HdiaPage::HdiaPage(QWidget *parent) : QWidget(parent), Chart1(makeChart("Chart1", this)) {
  setObjectName(QStringLiteral("tabHdia"));
  Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
  pageLayout(this)->addWidget(Chart1);
}

Analyze3Page::Analyze3Page(QWidget *parent)
    : QWidget(parent), Chart3(makeChart("Chart3", this)), Chart4(makeChart("Chart4", this)),
      Chart5(makeChart("Chart5", this)) {
  setObjectName(QStringLiteral("tabAnalyze3"));
  for (QCustomPlot *chart : {Chart3, Chart4, Chart5})
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
}

void Analyze3Page::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const int third = height() / 3;
  Chart3->setGeometry(0, 0, width(), third);
  Chart4->setGeometry(0, Chart3->y() + Chart3->height(), Chart3->width(), third);
  Chart5->setGeometry(0, height() - third, width(), third);
}

} // namespace skalorin::app
