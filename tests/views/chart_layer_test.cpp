/*
 * Drives a TimeChart through its public calls and checks what it then reports, draws or writes.
 * Adding a series returns the index that later calls need, and data must be set before zoom,
 * crosshair or marks mean anything. Results are read back from the chart, counted as pixels in its
 * rendered picture, or taken from the QCustomPlot child that holds the axes. The last tests leave
 * the chart aside and check the band functions, which turn many narrow rectangles into fewer,
 * wider ones, by painting both sets and comparing the pictures.
 */
#include "views/chart_layer.h"

#include "support/zone_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <qcustomplot.h>

using skalorin::charts::ChartSeries;
using skalorin::views::TimeChart;

namespace {

constexpr double kDay = 43597.5; // 2019-05-12 12:00
// Times count in days, so one second is this fraction of a day.
constexpr double kSecond = 1.0 / 86400.0;

// Points one second apart whose value equals their index; rows count up from firstRow, so by
// default point 10 has value 10 and row 11.
ChartSeries Ramp(int count, int firstRow = 1) {
  ChartSeries s;
  for (int i = 0; i < count; ++i)
    s.add(kDay + i * kSecond, i, firstRow + i);
  return s;
}

// Pixels of one colour in the upper part of the plot area.
int ColouredPixelsInTop(const QImage &image, QRect area, QRgb colour, double part) {
  int hits = 0;
  // The mask drops the alpha byte, so the colour is given as plain 0xRRGGBB. A pixel blended with
  // its surroundings does not match and is not counted.
  for (int y = area.top(); y < area.top() + int(area.height() * part); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      hits += (image.pixel(x, y) & 0xFFFFFF) == colour;
  return hits;
}

// gtest builds a new fixture for each test, so series, zoom and crosshair settings cannot leak
// from one test into the next.
struct ChartTest : testing::Test {
  TimeChart chart{QStringLiteral("Chart")};
  void SetUp() override {
    chart.resize(600, 300);
    chart.show();
  }
};

} // namespace

// Values and rows must move together with their times. If the times alone were sorted, a point
// would lead to the wrong table row.
TEST_F(ChartTest, PointsOutOfTimeOrderAreSortedWithTheirRows) {
  const int s = chart.addSeries("s", TimeChart::Style::Line, TimeChart::Axis::Left, Qt::red);
  ChartSeries data;
  data.add(kDay + 2 * kSecond, 20, 7);
  data.add(kDay, 0, 5);
  data.add(kDay + kSecond, 10, 6);
  chart.setSeriesData(s, data);
  EXPECT_EQ(chart.seriesData(s).y, (std::vector<double>{0, 10, 20}));
  EXPECT_EQ(chart.seriesData(s).row, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(chart.findSeries("s"), s);
  EXPECT_EQ(chart.findSeries("t"), -1);
}

TEST_F(ChartTest, CrosshairSnapsToTheNearestPointAndReportsIt) {
  const int s = chart.addSeries("s", TimeChart::Style::Line, TimeChart::Axis::Left, Qt::red);
  chart.setSeriesData(s, Ramp(100));
  chart.setCrosshairSeries(s);
  QSignalSpy moved(&chart, &TimeChart::crosshairMoved);
  // Nothing may be reported before the crosshair is enabled, even though its series is already
  // set.
  chart.moveCrosshairTo(kDay + 10.4 * kSecond);
  EXPECT_EQ(moved.count(), 0) << "the crosshair is off";
  chart.setCrosshairEnabled(true);
  chart.moveCrosshairTo(kDay + 10.4 * kSecond);
  chart.moveCrosshairTo(kDay + 9.6 * kSecond); // the same point: no second report
  // Far behind the last point the crosshair settles on that point, index 99 of the 100. Together
  // with the first move to index 10 that makes two reports.
  chart.moveCrosshairTo(kDay + 500 * kSecond);
  ASSERT_EQ(moved.count(), 2);
  EXPECT_EQ(moved[0][0].toInt(), 10);
  EXPECT_EQ(moved[1][0].toInt(), 99);
  // The signal carries the index of the point, not its row; the row comes from the series data.
  EXPECT_EQ(chart.seriesData(s).row[10], 11);
}

TEST_F(ChartTest, ZoomAndPanStayWithinTheData) {
  const int s = chart.addSeries("s", TimeChart::Style::Line, TimeChart::Axis::Left, Qt::red);
  chart.setSeriesData(s, Ramp(101));
  // The tolerance of 1e-9 days is just under a tenth of a millisecond.
  EXPECT_NEAR(chart.visibleFirst(), kDay, 1e-9);
  EXPECT_NEAR(chart.visibleLast(), kDay + 100 * kSecond, 1e-9);
  EXPECT_FALSE(chart.isZoomed());
  // The span of 60 seconds is kept and only moved, so -50 to 10 becomes 0 to 60.
  chart.zoomTo(kDay - 50 * kSecond, kDay + 10 * kSecond); // begins before the data: shifted in
  EXPECT_NEAR(chart.visibleFirst(), kDay, 1e-9);
  EXPECT_NEAR(chart.visibleLast(), kDay + 60 * kSecond, 1e-9);
  EXPECT_TRUE(chart.isZoomed());
  chart.zoomTo(kDay - kSecond, kDay + 200 * kSecond); // wider than the data: all of it
  EXPECT_FALSE(chart.isZoomed());
  chart.zoomTo(kDay + 20 * kSecond, kDay + 30 * kSecond);
  chart.resetZoom();
  EXPECT_FALSE(chart.isZoomed());
}

// A single spike among a million flat points survives the summaries the chart draws from.
TEST_F(ChartTest, ASpikeAmongManyPointsIsDrawn) {
  const int s = chart.addSeries("s", TimeChart::Style::Line, TimeChart::Axis::Left, QColor(0xFF0000));
  ChartSeries data;
  // The points are 10 ms apart, 10,000 seconds in all, which puts the spike at 5432.1 seconds.
  for (int i = 0; i < 1000000; ++i)
    data.add(kDay + i * kSecond / 100, i == 543210 ? 100 : 0);
  chart.setSeriesData(s, data);
  const QImage image = chart.picture().toImage();
  // The flat points lie at 0 and the spike at 100, so only the spike can colour the top fifth of
  // the plot.
  EXPECT_GT(ColouredPixelsInTop(image, chart.plotArea(), 0xFF0000, 0.2), 0);
  chart.zoomTo(kDay, kDay + 1000 * kSecond); // the spike lies outside
  EXPECT_EQ(ColouredPixelsInTop(chart.picture().toImage(), chart.plotArea(), 0xFF0000, 0.2), 0);
}

// The first 25 points belong to one series and the other 25 to the next, so the colour changes
// halfway. All bars are equally high, which lets one pixel row at mid height meet bars of both
// series. The exact colours also show that bars are opaque unless a transparency is set.
TEST_F(ChartTest, BarsOfEachClassInTheirColour) {
  const int a = chart.addSeries("a", TimeChart::Style::Bars, TimeChart::Axis::Left, QColor(0x00FF00));
  const int b = chart.addSeries("b", TimeChart::Style::Bars, TimeChart::Axis::Left, QColor(0x0000FF));
  ChartSeries first, second;
  for (int i = 0; i < 50; ++i)
    (i < 25 ? first : second).add(kDay + i * kSecond, 10);
  chart.setSeriesData(a, first);
  chart.setSeriesData(b, second);
  const QImage image = chart.picture().toImage();
  const QRect area = chart.plotArea();
  const int y = area.center().y();
  EXPECT_EQ(image.pixel(area.left() + area.width() / 4, y) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(image.pixel(area.left() + 3 * area.width() / 4, y) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(ChartTest, LevelLinesAndTitle) {
  const int right = chart.addSeries("v", TimeChart::Style::Line, TimeChart::Axis::Right, Qt::blue);
  const int warn = chart.addLevelLine("warn", TimeChart::Axis::Right, Qt::red);
  chart.setSeriesData(right, Ramp(10));
  // The level stays at 13.2 although the data end at 9: it is not clamped to the values of the
  // series.
  chart.setConstantLine(warn, 13.2, true);
  EXPECT_TRUE(chart.constantLineVisible(warn));
  EXPECT_DOUBLE_EQ(chart.constantLinePosition(warn), 13.2);
  chart.setTitle({"Gipfelhöhe: 1.0m", "Kein GPS!"});
  EXPECT_EQ(chart.title().size(), 2);
  chart.setTitle({});
  EXPECT_TRUE(chart.title().isEmpty());
}

TEST_F(ChartTest, AxisNumbersHaveADecimalPointWhateverTheUsersLanguage) {
  // Only the construction runs under the German default, which is put back at once so that later
  // tests keep the original one. German would write 15,5 and 5.000.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  TimeChart german(QStringLiteral("German"));
  QLocale::setDefault(before);
  german.resize(600, 300);
  german.show();
  const int volts = german.addSeries("v", TimeChart::Style::Line, TimeChart::Axis::Left, Qt::red);
  const int metres = german.addSeries("m", TimeChart::Style::Line, TimeChart::Axis::Right, Qt::blue);
  ChartSeries v, m;
  for (int i = 0; i <= 10; ++i) {
    v.add(kDay + i * kSecond, 14.5 + i * 0.25, i + 1);
    m.add(kDay + i * kSecond, i * 500, i + 1);
  }
  german.setSeriesData(volts, v);
  german.setSeriesData(metres, m);
  auto *plot = german.findChild<QCustomPlot *>();
  ASSERT_NE(plot, nullptr);
  QApplication::processEvents(); // the chart redraws when the event loop runs
  plot->replot();
  const QStringList left = plot->yAxis->tickVectorLabels().toList();
  const QStringList right = plot->yAxis2->tickVectorLabels().toList();
  EXPECT_TRUE(left.contains("15.5")) << left.join(' ').toStdString();
  EXPECT_FALSE(left.join(' ').contains(',')) << left.join(' ').toStdString();
  EXPECT_TRUE(right.contains("5000")) << right.join(' ').toStdString(); // no "5.000"
}

namespace {

// The marks of an axis as drawn.
QStringList Marks(TimeChart &chart, QCPAxis *(*axis)(QCustomPlot *)) {
  auto *plot = chart.findChild<QCustomPlot *>();
  // QCustomPlot works out its tick labels while it replots, so without this redraw the marks would
  // still be those of the previous data or zoom.
  chart.redraw();
  return axis(plot)->tickVectorLabels().toList();
}
// The three axis pickers are plain functions, so Marks() can take one as an argument and a list of
// cases can hold their addresses.
QCPAxis *TimeAxis(QCustomPlot *p) {
  return p->xAxis;
}
QCPAxis *LeftAxis(QCustomPlot *p) {
  return p->yAxis;
}
QCPAxis *RightAxis(QCustomPlot *p) {
  return p->yAxis2;
}

} // namespace

TEST_F(ChartTest, TimeMarksNameTheDateWhereTheSpanPassesMidnight) {
  const ZoneGuard zone("Europe/Berlin"); // a zone whose midnight is not the log clock's
  const int s = chart.addSeries("s", TimeChart::Style::Line, TimeChart::Axis::Left, Qt::red);
  struct Case {
    const char *name;
    double first, last;    // day-based
    bool dated, midnights; // midnights: marks a day or more apart, on the log clock's midnights
  } cases[] = {
      {"two hours of one afternoon", kDay, kDay + 2.0 / 24, false, false},
      {"an hour either side of midnight", kDay + 11.0 / 24, kDay + 13.0 / 24, true, false},
      {"three days", kDay, kDay + 3, true, false},
      {"ten days", kDay, kDay + 10, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ChartSeries data;
    for (int i = 0; i <= 100; ++i)
      data.add(c.first + (c.last - c.first) * i / 100, i, i + 1);
    // The same series is filled anew for each case, and the zoom is reset so that the axis spans
    // the new data.
    chart.setSeriesData(s, data);
    chart.resetZoom();
    const QStringList marks = Marks(chart, TimeAxis);
    ASSERT_GE(marks.size(), 2) << marks.join(' ').toStdString();
    // Over several days a bare time of day would come up more than once; the date keeps the marks
    // distinct.
    EXPECT_EQ(QSet<QString>(marks.begin(), marks.end()).size(), marks.size())
        << "each mark its own: " << marks.join(' ').toStdString();
    for (const QString &mark : marks) {
      // Time and date are separated by a line break, so the break tells a dated mark. Either all
      // marks of an axis are dated or none is.
      EXPECT_EQ(mark.contains('\n'), c.dated) << mark.toStdString();
      if (c.midnights)
        EXPECT_TRUE(mark.startsWith("00:00:00\n2019-05-")) << marks.join(" ").toStdString();
    }
  }
}

TEST_F(ChartTest, ValueMarksStayWithinTheValuesOfTheData) {
  chart.setRightAxisBand(0.6, 1.0); // the height chart's battery band
  const int left = chart.addSeries("l", TimeChart::Style::Line, TimeChart::Axis::Left, Qt::red);
  const int right = chart.addSeries("r", TimeChart::Style::Line, TimeChart::Axis::Right, Qt::blue);
  struct Case {
    const char *name;
    double leftLow, leftHigh, rightLow, rightHigh;
  } cases[] = {
      {"percent", 0, 120, 0, 100},
      {"distances", -3, 40, 0, 850},
      {"volts", 0, 1, 14.2, 16.8},
      {"a battery's percent over a short flight", 0, 4, 71, 89},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ChartSeries l, r;
    // Both ends are reached, at i = 0 and i = 50. The left values rise while the right ones fall,
    // so the lowest value is not always the first.
    for (int i = 0; i <= 50; ++i) {
      l.add(kDay + i * kSecond, c.leftLow + (c.leftHigh - c.leftLow) * i / 50, i + 1);
      r.add(kDay + i * kSecond, c.rightHigh - (c.rightHigh - c.rightLow) * i / 50, i + 1);
    }
    chart.setSeriesData(left, l);
    chart.setSeriesData(right, r);
    chart.resetZoom();
    for (auto [axis, low, high] :
         {std::tuple(&LeftAxis, c.leftLow, c.leftHigh), std::tuple(&RightAxis, c.rightLow, c.rightHigh)}) {
      const QStringList marks = Marks(chart, axis);
      EXPECT_GE(marks.size(), 2) << marks.join(' ').toStdString();
      for (const QString &mark : marks) {
        // Marks are written with a decimal point, so they are read back with the C locale. The
        // small tolerance admits a mark that lies exactly on the lowest or highest value.
        const double v = QLocale::c().toDouble(mark);
        EXPECT_TRUE(v >= low - 1e-9 && v <= high + 1e-9)
            << mark.toStdString() << " of " << low << ".." << high;
      }
    }
  }
  // A flat line still has its marks.
  ChartSeries flat;
  // Lowest and highest value are both 15.87, a span of zero from which no range follows. At least
  // two marks are still expected, and here they need not lie within the data.
  for (int i = 0; i <= 10; ++i)
    flat.add(kDay + i * kSecond, 15.87, i + 1);
  chart.setSeriesData(left, flat);
  chart.resetZoom();
  EXPECT_GE(Marks(chart, LeftAxis).size(), 2);
}

TEST_F(ChartTest, SavePngWritesAnImageOrReportsWhy) {
  const int s = chart.addSeries("s", TimeChart::Style::Line, TimeChart::Axis::Left, Qt::red);
  chart.setSeriesData(s, Ramp(10));
  QTemporaryDir dir;
  const QString file = dir.filePath("chart.png");
  ASSERT_TRUE(chart.savePng(file));
  EXPECT_FALSE(QImage(file).isNull());
  QString error;
  // The folder "missing" does not exist, so the file cannot be created. The error argument is
  // optional, as the first call shows.
  EXPECT_FALSE(chart.savePng(dir.filePath("missing/chart.png"), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(ChartTest, RightClickAsksForTheContextMenu) {
  chart.setContextMenuPolicy(Qt::CustomContextMenu);
  QSignalSpy asked(&chart, &QWidget::customContextMenuRequested);
  // The event goes to the child that covers the chart, as a real click would, and has to reach the
  // chart from there. sendEvent delivers it before returning, so the signal can be counted at
  // once.
  QWidget *plot = chart.findChild<QWidget *>();
  ASSERT_NE(plot, nullptr);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100), plot->mapToGlobal(QPoint(100, 100)));
  QApplication::sendEvent(plot, &event);
  EXPECT_EQ(asked.count(), 1);
}

namespace {

// The rectangles filled one by one in a translucent colour, as the bars are filled.
QImage Filled(const QVector<QRect> &rects) {
  QImage image(48, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Without a pen only the interiors are painted. At about half opacity a pixel filled twice comes
  // out darker than one filled once, which makes double coverage visible in the picture.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(20, 90, 200, 128));
  painter.drawRects(rects.constData(), int(rects.size()));
  return image;
}

// How often the rectangles cover each pixel of the picture that Filled() makes.
std::vector<int> Coverage(const QVector<QRect> &rects) {
  // The same size as the picture in Filled(). Rectangles are clipped to it, and one of zero width
  // adds nothing because its right edge lies left of its left edge.
  const QRect picture(0, 0, 48, 40);
  std::vector<int> times(std::size_t(picture.width() * picture.height()));
  for (const QRect &r : rects)
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), picture.bottom()); ++y)
      for (int x = std::max(r.left(), 0); x <= std::min(r.right(), picture.right()); ++x)
        ++times[std::size_t(y * picture.width() + x)];
  return times;
}

// The rows filled one by one: the spans the fill of the rectangles takes.
int FilledRows(const QVector<QRect> &rects) {
  // The width does not count: a band of nine columns costs as many rows as a single column of the
  // same height.
  int rows = 0;
  for (const QRect &r : rects)
    rows += r.height();
  return rows;
}

// Cells side by side on one bottom row: x from `left`, one column each, the given heights.
QVector<QRect> Columns(int left, int bottom, std::initializer_list<int> heights, int width = 1) {
  QVector<QRect> cells;
  for (int h : heights) {
    // Both corners belong to the rectangle, hence the + 1: height 4 on bottom row 30 covers rows
    // 27 to 30.
    cells << QRect(QPoint(left, bottom - h + 1), QPoint(left + width - 1, bottom));
    left += width;
  }
  return cells;
}

} // namespace

// The bands cover every pixel as often as the cells: the same picture in a translucent fill, where
// cells that overlap are filled twice.
TEST(BarBands, CoverEveryPixelAsOftenAsTheCells) {
  // Fourteen columns with 109 rows in all, so the last check of this test allows the bands at most
  // 54.
  const QVector<QRect> profile = Columns(2, 30, {3, 5, 5, 9, 12, 12, 11, 7, 2, 8, 8, 20, 1, 6});
  const struct {
    const char *name;
    QVector<QRect> cells;
  } cases[] = {
      {"a profile of one-pixel columns", profile},
      {"wide columns", Columns(1, 35, {4, 10, 6, 6, 15}, 5)},
      {"a gap between runs", Columns(0, 30, {4, 6}) + Columns(4, 30, {8, 2})},
      {"overlapping cells", Columns(0, 30, {4, 6, 9}) + Columns(2, 30, {12, 3}) + Columns(3, 30, {5}, 4)},
      {"a cell below the base line", Columns(0, 30, {4, 6}) + Columns(2, 36, {10}) + Columns(3, 30, {7})},
      {"falling and rising again", Columns(5, 39, {20, 15, 10, 5, 10, 15, 20, 20, 1})},
      {"an empty cell in a run",
       Columns(0, 30, {4, 6}) + QVector<QRect>{QRect(2, 25, 0, 6)} + Columns(2, 30, {3})},
      {"one cell", Columns(7, 20, {9})},
      {"none", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // In the overlapping case column 2 has cells of heights 9 and 12, so its lower nine rows are
    // filled twice, and the bands must fill them twice as well.
    EXPECT_EQ(Filled(skalorin::views::BarBands(c.cells)), Filled(c.cells));
    // For an opaque fill: every pixel of the cells once.
    std::vector<int> once = Coverage(c.cells);
    // Capping the counts at 1 gives the area of the cells without their overlaps, which the bands
    // for an opaque fill must cover with no pixel missed or repeated.
    for (int &times : once)
      times = std::min(times, 1);
    EXPECT_EQ(Coverage(skalorin::views::BarBands(c.cells, true)), once);
  }
  // The point of the bands: a profile is filled in far fewer rows than its columns hold.
  EXPECT_LT(FilledRows(skalorin::views::BarBands(profile)) * 2, FilledRows(profile));
}

// The bands of a line's strokes cover the pixels of the strokes, each once.
TEST(StrokeBands, CoverThePixelsOfTheStrokes) {
  // Each pair is the top and bottom row of a stroke one pixel wide, both included; the strokes
  // stand in neighbouring columns from left on.
  const auto strokes = [](int left, std::initializer_list<std::pair<int, int>> rows) {
    QVector<QRect> out;
    for (const auto &[top, bottom] : rows) {
      out << QRect(QPoint(left, top), QPoint(left, bottom));
      ++left;
    }
    return out;
  };
  const QVector<QRect> noisy =
      strokes(1, {{2, 30}, {4, 33}, {1, 28}, {3, 31}, {5, 35}, {2, 29}, {6, 33}, {3, 30}, {2, 36}});
  const struct {
    const char *name;
    QVector<QRect> strokes;
  } cases[] = {
      {"noisy columns", noisy},
      {"apart and side by side", strokes(0, {{5, 9}, {12, 20}, {3, 4}}) + strokes(5, {{1, 3}, {2, 2}})},
      {"lone points", strokes(3, {{7, 7}, {7, 7}, {9, 9}})},
      {"a wide rectangle among them",
       strokes(0, {{3, 9}}) + QVector<QRect>{QRect(1, 2, 3, 4)} + strokes(4, {{1, 8}})},
      {"far beyond the picture", strokes(2, {{5, 9}, {-100000, 100000}, {7, 20}})},
      {"none", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Within a case no two strokes share a column, so painting them fills each pixel once, and
    // equal pictures mean that the bands do not overlap either.
    const QVector<QRect> bands = skalorin::views::StrokeBands(c.strokes);
    EXPECT_EQ(Filled(bands), Filled(c.strokes)); // translucent: a pixel covered twice would differ
  }
  // The nine strokes hold 266 rows, so the bands may take at most 88. That is possible because
  // rows 6 to 28 are common to all nine, and one wide rectangle fills them in 23 rows.
  EXPECT_LT(FilledRows(skalorin::views::StrokeBands(noisy)) * 3, FilledRows(noisy));
}
