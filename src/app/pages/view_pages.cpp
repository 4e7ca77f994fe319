/*
 * Builds two chart pages: HdiaPage with a single chart kept in a layout, and Analyze3Page with
 * three charts that resizeEvent() stacks by hand. Both get their charts from makeChart() in the
 * initializer list with the page as parent, so the page deletes them. The constructor bodies then
 * add the series and lines, which need the charts to exist.
 */
#include "app/pages/view_pages.h"

#include "app/pages/hdia_page.h"
#include "app/pages/page_parts.h"
#include "app/pages/quick_page.h"

#include "views/chart_layer.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace skalorin::app {

namespace {

views::TimeChart *makeChart(const QString &name, QWidget *parent) {
  auto *chart = new views::TimeChart(name, parent);
  // CustomContextMenu makes a right click send customContextMenuRequested instead of opening a
  // menu; what appears is up to whoever connects to that signal.
  chart->setContextMenuPolicy(Qt::CustomContextMenu);
  return chart;
}

QVBoxLayout *pageLayout(QWidget *page) {
  auto *layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  return layout;
}

} // namespace

HdiaPage::HdiaPage(TForm1 &frame, Desktop &desktop, QWidget *parent)
    : QWidget(parent), Chart1(makeChart("Chart1", this)), frame_(frame), desktop_(desktop) {
  setObjectName(QStringLiteral("tabHdia"));
  using views::TimeChart;
  // Colours here are the start colours; HDiaColor sets the bars' colours by vehicle type.
  auto bars = [this](int i) {
    return Chart1->addSeries(QStringLiteral("Chart1BarSeries%1").arg(i), TimeChart::Style::Bars,
                             TimeChart::Axis::Left, Qt::gray);
  };
  // The array counts from 0, the names from 1: i = 2 gives Chart1BarSeries3. The line on the right
  // axis is added between the third and the fourth bar series, hence two loops.
  for (int i = 0; i < 3; ++i)
    Chart1BarSeries[i] = bars(i + 1);
  Chart1LineSeries1 = Chart1->addSeries(QStringLiteral("Chart1LineSeries1"), TimeChart::Style::Line,
                                        TimeChart::Axis::Right, QColor(0x0000FF));
  for (int i = 3; i < 6; ++i)
    Chart1BarSeries[i] = bars(i + 1);
  Chart1ConstantLine1 = Chart1->addTimeLine(QStringLiteral("Chart1ConstantLine1"), QColor(0x008080));
  // The level belongs to the right axis, the one Chart1LineSeries1 uses, so it is read on that
  // line's scale.
  Chart1ConstantLine2 =
      Chart1->addLevelLine(QStringLiteral("Chart1ConstantLine2"), TimeChart::Axis::Right, QColor(0xFF0000));
  Chart1LineSeries2 = Chart1->addSeries(QStringLiteral("Chart1LineSeries2"), TimeChart::Style::Line,
                                        TimeChart::Axis::Left, QColor(0x808080));
  Chart1->setCrosshairSeries(Chart1LineSeries2);
  Chart1->setRightAxisBand(0.6, 1.0);
  pageLayout(this)->addWidget(Chart1);
}

Analyze3Page::Analyze3Page(TForm1 &frame, Desktop &desktop, DataPage &data, QWidget *parent)
    : QWidget(parent), Chart3(makeChart("Chart3", this)), Chart4(makeChart("Chart4", this)),
      Chart5(makeChart("Chart5", this)), frame_(frame), desktop_(desktop), data_(data) {
  setObjectName(QStringLiteral("tabAnalyze3"));
  using views::TimeChart;
  for (TimeChart *chart : {Chart3, Chart4, Chart5}) {
    chart->addSeries(chart->objectName() + QStringLiteral("LineSeries1"), TimeChart::Style::Line,
                     TimeChart::Axis::Left, Qt::black);
    chart->setCompactLeftMarks();
  }
  Chart3LineSeries2 = Chart3->addSeries(QStringLiteral("Chart3LineSeries2"), TimeChart::Style::Marks,
                                        TimeChart::Axis::Left, QColor(0x808000));
}

void Analyze3Page::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // The whole-number division can leave up to two pixels over. At a height of 500 a third is 166:
  // Chart3 covers 0 to 165, Chart4 166 to 331, and Chart5 starts at 334 and ends flush with the
  // page.
  const int third = height() / 3;
  Chart3->setGeometry(0, 0, width(), third);
  // Placed by the geometry Chart3 really took, so Chart3 has to be set first.
  Chart4->setGeometry(0, Chart3->y() + Chart3->height(), Chart3->width(), third);
  Chart5->setGeometry(0, height() - third, width(), third);
}

} // namespace skalorin::app
