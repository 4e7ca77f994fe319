#include "views/chart_layer.h"

#include "model/atomic_file.h"
#include "model/datetime.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace skalorin::views {

namespace {

// QCustomPlot's date-time ticker counts seconds since 1970; our times are days since 1899-12-30.
// The ticker shows the fields in UTC, so a wall-clock time of the log shows as it stands.
double toKey(double dayTime) {
  return (dayTime - model::kUnixEpoch) * model::kSecsPerDay;
}
double fromKey(double key) {
  return key / model::kSecsPerDay + model::kUnixEpoch;
}

constexpr std::size_t kFanOut = 4; // points per block, blocks per coarser block
constexpr int kValueMarks = 5;     // marks a value axis aims at over its data

// The time axis: wall-clock marks; where the visible span passes midnight each mark also names its
// date, and marks a day or more apart fall on midnights of the log's clock (the date-time ticker
// would align them to the local zone's midnight, which is not the log's).
class WallClockTicker : public QCPAxisTickerDateTime {
public:
  WallClockTicker() {
    setDateTimeFormat(QStringLiteral("hh:mm:ss"));
    setDateTimeSpec(Qt::UTC);
  }

protected:
  QVector<double> createTickVector(double tickStep, const QCPRange &range) override {
    const double secsPerDay = model::kSecsPerDay;
    showDate_ = std::floor(range.lower / secsPerDay) != std::floor(range.upper / secsPerDay);
    if (tickStep >= secsPerDay)
      return QCPAxisTicker::createTickVector(tickStep, range);
    return QCPAxisTickerDateTime::createTickVector(tickStep, range);
  }
  QString getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision) override {
    const QString time = QCPAxisTickerDateTime::getTickLabel(tick, locale, formatChar, precision);
    if (!showDate_)
      return time;
    const QDate date = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(tick * 1000)), Qt::UTC).date();
    return time + QLatin1Char('\n') + date.toString(QStringLiteral("yyyy-MM-dd"));
  }

private:
  bool showDate_ = false;
};

// A value axis: marks only within the values its data holds (the axis itself reaches further, for a
// margin or to place the data in a band of the plot).
class DataTicker : public QCPAxisTicker {
public:
  void setDataRange(double low, double high) {
    low_ = low;
    high_ = high;
  }

protected:
  QVector<double> createTickVector(double tickStep, const QCPRange &range) override {
    QVector<double> ticks = QCPAxisTicker::createTickVector(tickStep, range);
    const double slack = tickStep * 1e-9;
    ticks.removeIf([&](double t) { return t < low_ - slack || t > high_ + slack; });
    return ticks;
  }

private:
  double low_ = 0, high_ = 1;
};

// One pixel column of a line being drawn: where it enters, its extremes, where it leaves.
struct Column {
  bool open = false;
  double x = 0, firstY = 0, lowY = 0, highY = 0, lastY = 0;
};

} // namespace

namespace {

// The bands of one layer of a run of columns (x from `first`, all on the bottom row): the columns'
// heights stand as a histogram, cut into bands by a stack of the open heights (rising).
void histogramBands(const std::vector<std::vector<int>> &columns, std::size_t count, std::size_t layer,
                    int first, int bottom, QVector<QRect> &bands) {
  struct Open {
    int left, height;
  };
  std::vector<Open> open;
  const auto closeAbove = [&](int height, int at) { // gives where an open height at `at` starts
    int left = at;
    while (!open.empty() && open.back().height > height) {
      const Open top = open.back();
      open.pop_back();
      const int below = std::max(height, open.empty() ? 0 : open.back().height);
      bands << QRect(QPoint(top.left, bottom - top.height + 1), QPoint(at - 1, bottom - below));
      left = top.left;
    }
    return left;
  };
  for (std::size_t x = 0; x <= count; ++x) {
    const int height = x < count && columns[x].size() > layer ? columns[x][layer] : 0;
    const int at = first + int(x);
    const int left = closeAbove(height, at);
    if (height > 0 && (open.empty() || open.back().height < height))
      open.push_back({left, height});
  }
}

constexpr int kWidestBandedCell = 1 << 14; // wider cells (a bar zoomed far in) are filled as they are

// The raster engine hands a translucent fill of about a hundred rows or more to its thread pool, and
// the round trip costs far more than the blending itself: such a fill is cut into slices of rows
// below that. Each pixel is still filled as often, so the picture is the same.
constexpr int kRowsPerTranslucentFill = 64;

QVector<QRect> slicedForTranslucentFill(const QVector<QRect> &bands) {
  QVector<QRect> slices;
  slices.reserve(bands.size());
  for (const QRect &b : bands) {
    if (b.height() <= kRowsPerTranslucentFill || b.width() > kWidestBandedCell) {
      slices << b;
      continue;
    }
    for (int y = b.top(); y <= b.bottom(); y += kRowsPerTranslucentFill)
      slices << QRect(QPoint(b.left(), y),
                      QPoint(b.right(), std::min(b.bottom(), y + kRowsPerTranslucentFill - 1)));
  }
  return slices;
}

} // namespace

constexpr int kMostSweptRows = 1 << 13;

QVector<QRect> StrokeBands(const QVector<QRect> &strokes) {
  QVector<QRect> bands;
  bands.reserve(strokes.size());
  // A run of one-pixel strokes in neighbouring columns, swept row by row: a row's covered columns
  // form runs of columns, and a run that the row below repeats grows down into one band. The runs
  // change only in a row where a stroke begins or the row below one that ends, so the sweep visits
  // only those rows.
  struct Band {
    int left, right, top;
  };
  std::vector<Band> open, next;
  std::vector<int> changes;
  qsizetype begin = 0;
  const auto sweep = [&](qsizetype end) {
    if (end <= begin)
      return;
    int top = strokes[begin].top(), bottom = strokes[begin].bottom();
    for (qsizetype i = begin; i < end; ++i) {
      top = std::min(top, strokes[i].top());
      bottom = std::max(bottom, strokes[i].bottom());
    }
    // A run over more rows than a screen has (values far outside the axis) is filled as it stands.
    if (qint64(bottom) - top >= kMostSweptRows) {
      bands.append(strokes.mid(begin, end - begin));
      return;
    }
    const int first = strokes[begin].left();
    changes.clear();
    for (qsizetype i = begin; i < end; ++i) {
      changes.push_back(strokes[i].top());
      changes.push_back(strokes[i].bottom() + 1);
    }
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    open.clear();
    for (const int y : changes) {
      next.clear();
      std::size_t o = 0;
      const auto close = [&](const Band &b) {
        bands << QRect(QPoint(b.left, b.top), QPoint(b.right, y - 1));
      };
      const auto add = [&](int left, int right) {
        // The bands of the row above that end before this run are closed; one of the very same
        // columns goes on.
        while (o < open.size() && open[o].left < left)
          close(open[o++]);
        if (o < open.size() && open[o].left == left && open[o].right == right) {
          next.push_back(open[o++]);
          return;
        }
        if (o < open.size() && open[o].left == left)
          close(open[o++]);
        next.push_back({left, right, y});
      };
      for (qsizetype i = begin; i < end && y <= bottom;) {
        if (y < strokes[i].top() || y > strokes[i].bottom()) {
          ++i;
          continue;
        }
        qsizetype j = i + 1;
        while (j < end && y >= strokes[j].top() && y <= strokes[j].bottom())
          ++j;
        add(first + int(i - begin), first + int(j - 1 - begin));
        i = j;
      }
      for (; o < open.size(); ++o)
        close(open[o]);
      std::swap(open, next);
    }
  };
  for (qsizetype i = 0; i < strokes.size(); ++i) {
    const QRect &s = strokes[i];
    const bool single = s.isValid() && s.width() == 1;
    const bool joins = i > begin && single && s.left() == strokes[i - 1].left() + 1;
    if (!joins) {
      sweep(i);
      begin = i;
    }
    if (!single) { // as it stands
      bands << s;
      begin = i + 1;
    }
  }
  sweep(strokes.size());
  return bands;
}

QVector<QRect> BarBands(const QVector<QRect> &cells) {
  return BarBands(cells, false);
}

QVector<QRect> BarBands(const QVector<QRect> &cells, bool once) {
  QVector<QRect> bands;
  bands.reserve(cells.size());
  // A run: cells on one bottom row, each starting within or right behind the columns before. Each
  // column keeps the heights of the cells over it; layer j of the run is every column's j-th highest
  // cell, so a pixel lies in as many layers as cells cover it.
  std::vector<std::vector<int>> columns;
  std::size_t used = 0; // columns of the run
  int first = 0, bottom = 0;
  const auto flush = [&] {
    std::size_t layers = 0;
    for (std::size_t x = 0; x < used; ++x) {
      std::sort(columns[x].begin(), columns[x].end(), std::greater<>());
      layers = std::max(layers, columns[x].size());
    }
    if (once) // the highest cell of each column covers the others
      layers = std::min<std::size_t>(layers, 1);
    for (std::size_t j = 0; j < layers; ++j)
      histogramBands(columns, used, j, first, bottom, bands);
    for (std::size_t x = 0; x < used; ++x)
      columns[x].clear();
    used = 0;
  };
  for (const QRect &cell : cells) {
    const bool banded = cell.isValid() && cell.width() <= kWidestBandedCell;
    const bool joins = used > 0 && banded && cell.bottom() == bottom && cell.left() >= first &&
                       cell.left() <= first + int(used);
    if (!joins && used > 0)
      flush();
    if (!banded) { // as it stands: the fill decides what such a rectangle covers
      bands << cell;
      continue;
    }
    if (used == 0) {
      first = cell.left();
      bottom = cell.bottom();
    }
    const std::size_t end = std::size_t(cell.right() - first + 1);
    if (columns.size() < end)
      columns.resize(end);
    used = std::max(used, end);
    for (std::size_t x = std::size_t(cell.left() - first); x < end; ++x)
      columns[x].push_back(cell.height());
  }
  if (used > 0)
    flush();
  return bands;
}

// One series: its points, their keys in seconds, and min/max summaries of blocks of 4^L points.
class TimeChart::Series : public QCPAbstractPlottable {
public:
  Series(TimeChart *chart, QCPAxis *keyAxis, QCPAxis *valueAxis, Style style, Axis axis)
      : QCPAbstractPlottable(keyAxis, valueAxis), chart_(chart), style(style), axis(axis) {
    setSelectable(QCP::stNone);
    setAntialiased(false);
  }

  TimeChart *chart_;
  Style style;
  Axis axis;
  QColor color;
  charts::ChartSeries data;
  std::vector<double> keys;
  std::vector<std::vector<double>> mins, maxs; // level L (from 0) holds blocks of 4^(L+1) points
  double spacing = 1;                          // usual key distance of neighbouring points
  double lowest = 0, highest = 0;

  void setPoints(charts::ChartSeries points) {
    const std::size_t n = std::min({points.x.size(), points.y.size()});
    points.x.resize(n);
    points.y.resize(n);
    points.row.resize(n, -1);
    if (!std::is_sorted(points.x.begin(), points.x.end())) {
      std::vector<std::size_t> order(n);
      std::iota(order.begin(), order.end(), 0);
      std::stable_sort(order.begin(), order.end(),
                       [&](std::size_t a, std::size_t b) { return points.x[a] < points.x[b]; });
      charts::ChartSeries sorted;
      sorted.reserve(n);
      for (std::size_t i : order)
        sorted.add(points.x[i], points.y[i], points.row[i]);
      points = std::move(sorted);
    }
    data = std::move(points);
    keys.resize(n);
    for (std::size_t i = 0; i < n; ++i)
      keys[i] = toKey(data.x[i]);
    build();
  }

  void build() {
    mins.clear();
    maxs.clear();
    const std::size_t n = keys.size();
    lowest = highest = 0;
    if (n > 0) {
      // The values of minmax_element's first smallest and last largest point, compared as it
      // compares them but without following pointers; a series with a NaN (which has no order)
      // is left to minmax_element itself.
      double lo = data.y[0], hi = data.y[0];
      bool nan = false;
      for (const double y : data.y) {
        lo = y < lo ? y : lo;
        hi = y < hi ? hi : y;
        nan |= y != y;
      }
      if (nan) {
        const auto [first, last] = std::minmax_element(data.y.begin(), data.y.end());
        lo = *first;
        hi = *last;
      }
      lowest = lo;
      highest = hi;
    }
    const std::vector<double> *fineMin = &data.y, *fineMax = &data.y;
    while (fineMin->size() > 1) {
      const std::size_t blocks = (fineMin->size() + kFanOut - 1) / kFanOut;
      std::vector<double> mn(blocks), mx(blocks);
      for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = b * kFanOut, last = std::min(first + kFanOut, fineMin->size());
        double a = (*fineMin)[first], z = (*fineMax)[first];
        for (std::size_t i = first + 1; i < last; ++i) {
          a = std::min(a, (*fineMin)[i]);
          z = std::max(z, (*fineMax)[i]);
        }
        mn[b] = a;
        mx[b] = z;
      }
      mins.push_back(std::move(mn));
      maxs.push_back(std::move(mx));
      fineMin = &mins.back();
      fineMax = &maxs.back();
    }
    // The usual spacing: the median of (a sample of) the steps between points.
    spacing = 1;
    if (n > 1) {
      std::vector<double> steps;
      const std::size_t stride = std::max<std::size_t>(1, (n - 1) / 4096);
      for (std::size_t i = 1; i < n; i += stride)
        if (keys[i] > keys[i - 1])
          steps.push_back(keys[i] - keys[i - 1]);
      if (!steps.empty()) {
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        spacing = steps[steps.size() / 2];
      }
    }
  }

  // Visits the points [begin, end) as the coarsest blocks whose keys span at most `keySpan`:
  // visit(first, last, min, max) with first == last for a single point.
  template <class Visit> void walk(std::size_t begin, std::size_t end, double keySpan, Visit visit) const {
    std::size_t i = begin;
    while (i < end) {
      std::size_t level = 0, size = 1;
      while (level < mins.size() && i % (size * kFanOut) == 0 && i + size * kFanOut <= end &&
             keys[i + size * kFanOut - 1] - keys[i] <= keySpan) {
        size *= kFanOut;
        ++level;
      }
      if (level == 0)
        visit(i, i, data.y[i], data.y[i]);
      else
        visit(i, i + size - 1, mins[level - 1][i / size], maxs[level - 1][i / size]);
      i += size;
    }
  }

  // Points from one before the visible range to one after it.
  std::pair<std::size_t, std::size_t> visibleSpan(double margin) const {
    const QCPRange range = keyAxis()->range();
    auto first = std::lower_bound(keys.begin(), keys.end(), range.lower - margin);
    auto last = std::upper_bound(keys.begin(), keys.end(), range.upper + margin);
    std::size_t b = std::size_t(first - keys.begin()), e = std::size_t(last - keys.begin());
    if (b > 0)
      --b;
    if (e < keys.size())
      ++e;
    return {b, e};
  }

  std::size_t nearest(double key) const {
    auto it = std::lower_bound(keys.begin(), keys.end(), key);
    if (it == keys.end())
      return keys.size() - 1;
    std::size_t i = std::size_t(it - keys.begin());
    if (i > 0 && key - keys[i - 1] <= keys[i] - key)
      --i;
    return i;
  }

  double selectTest(const QPointF &, bool, QVariant *) const override { return -1; }

  QCPRange getKeyRange(bool &found, QCP::SignDomain) const override {
    found = !keys.empty();
    return found ? QCPRange(keys.front(), keys.back()) : QCPRange();
  }

  QCPRange getValueRange(bool &found, QCP::SignDomain, const QCPRange &) const override {
    found = !keys.empty();
    if (!found)
      return QCPRange();
    if (style == Style::Bars)
      return QCPRange(std::min(lowest, 0.0), std::max(highest, 0.0));
    return QCPRange(lowest, highest);
  }

  void drawLegendIcon(QCPPainter *painter, const QRectF &rect) const override {
    painter->fillRect(rect, color);
  }

  void draw(QCPPainter *painter) override {
    if (keys.empty())
      return;
    QCPAxis *kx = keyAxis(), *vy = valueAxis();
    const double keyPerPixel = std::abs(kx->pixelToCoord(1) - kx->pixelToCoord(0));
    if (!(keyPerPixel > 0))
      return;
    switch (style) {
    case Style::Line: {
      // Blocks that fall into one pixel column merge into one vertical stroke. The strokes are
      // filled as one-pixel-wide rectangles (the raster engine's solid fast path), and only the
      // joins from one column to the next are drawn as lines.
      const auto [b, e] = visibleSpan(0);
      QVector<QLineF> joins;
      QVector<QRect> strokes;
      joins.reserve(int(std::min<std::size_t>(e - b, 8192)));
      strokes.reserve(int(std::min<std::size_t>(e - b, 8192)));
      Column col;
      bool joined = false; // a column was drawn before: the next one is joined to its exit
      QPointF exit;
      auto flush = [&] {
        if (!col.open)
          return;
        if (joined)
          joins << QLineF(exit, QPointF(col.x, col.firstY));
        if (col.lowY != col.highY) {
          const int px = int(std::floor(col.x));
          strokes << QRect(QPoint(px, int(std::floor(col.lowY))), QPoint(px, int(std::floor(col.highY))));
        } else if (!joined) {
          strokes << QRect(int(std::floor(col.x)), int(std::floor(col.firstY)), 1, 1); // a lone first point
        }
        exit = QPointF(col.x, col.lastY);
        joined = true;
        col.open = false;
      };
      walk(b, e, keyPerPixel, [&](std::size_t first, std::size_t last, double mn, double mx) {
        const double x = kx->coordToPixel(keys[first]);
        const double yFirst = vy->coordToPixel(data.y[first]), yLast = vy->coordToPixel(data.y[last]);
        double yLow = vy->coordToPixel(mn), yHigh = vy->coordToPixel(mx);
        if (yLow > yHigh)
          std::swap(yLow, yHigh);
        if (col.open && std::floor(x) == std::floor(col.x)) {
          col.lowY = std::min(col.lowY, yLow);
          col.highY = std::max(col.highY, yHigh);
          col.lastY = yLast;
          return;
        }
        flush();
        col = {true, x, yFirst, yLow, yHigh, yLast};
      });
      flush();
      painter->setPen(Qt::NoPen);
      painter->setBrush(color);
      const QVector<QRect> bands = StrokeBands(strokes);
      painter->drawRects(bands.constData(), int(bands.size()));
      painter->setPen(QPen(color, 0)); // cosmetic: the fast line path
      painter->setBrush(Qt::NoBrush);
      painter->drawLines(joins.constData(), int(joins.size()));
      break;
    }
    case Style::Bars: {
      const double half = std::max(spacing * chart_->barWidth_ / 2, keyPerPixel / 2);
      const auto [b, e] = visibleSpan(half);
      const double zero = vy->coordToPixel(0);
      QVector<QRectF> rects;
      walk(b, e, keyPerPixel, [&](std::size_t first, std::size_t last, double mn, double mx) {
        const double left = kx->coordToPixel(keys[first] - half), right = kx->coordToPixel(keys[last] + half);
        const double top = vy->coordToPixel(std::max(mx, 0.0)), bottom = mn < 0 ? vy->coordToPixel(mn) : zero;
        const QRectF r = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
        // Touching blocks within one pixel column merge into one bar.
        if (!rects.isEmpty() && std::floor(rects.back().left()) == std::floor(r.left()) &&
            r.left() <= rects.back().right() + 1)
          rects.back() = rects.back().united(r);
        else
          rects << r;
      });
      QColor fill = color;
      fill.setAlphaF(1.0 - chart_->barTransparency_ / 100.0);
      // Whole pixels: the raster engine fills whole-pixel rectangles on its solid fast path, where
      // fractional ones go through its general rasterizer; without antialiasing both cover the
      // pixels whose centres lie inside.
      QVector<QRect> cells;
      cells.reserve(rects.size());
      for (const QRectF &r : rects)
        cells << QRect(QPoint(qRound(r.left()), qRound(r.top())),
                       QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
      painter->setPen(Qt::NoPen);
      painter->setBrush(fill);
      // An opaque fill gives the same pixels however often it covers them.
      const bool opaque = fill.alpha() == 255;
      QVector<QRect> bands = BarBands(cells, opaque);
      if (!opaque)
        bands = slicedForTranslucentFill(bands);
      painter->drawRects(bands.constData(), int(bands.size()));
      const int pen = chart_->barPenWidth_;
      if (pen > 0) {
        // Outlines only where a bar is wide enough to keep its fill visible inside them.
        painter->setPen(QPen(color, pen));
        painter->setBrush(Qt::NoBrush);
        for (const QRectF &r : rects)
          if (r.width() > 2 * pen + 2)
            painter->drawRect(r.adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0));
      }
      break;
    }
    case Style::Marks: {
      const auto [b, e] = visibleSpan(0);
      QVector<QLineF> marks;
      walk(b, e, keyPerPixel, [&](std::size_t first, std::size_t, double mn, double mx) {
        const double x = kx->coordToPixel(keys[first]);
        marks << QLineF(x, vy->coordToPixel(mx) - 3, x, vy->coordToPixel(mn) + 3);
      });
      painter->setPen(QPen(color, 0)); // cosmetic: the fast line path
      painter->drawLines(marks.constData(), int(marks.size()));
      break;
    }
    }
  }
};

struct TimeChart::ConstantLine {
  QString name;
  bool vertical = false;
  Axis axis = Axis::Left;
  double position = 0;
  bool visible = false;
  QCPItemStraightLine *item = nullptr;
};

TimeChart::TimeChart(const QString &objectName, QWidget *parent)
    : QWidget(parent), plot_(new QCustomPlot(this)) {
  setObjectName(objectName);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(plot_);
  plot_->setBackground(palette().color(QPalette::Base));
  // Axis numbers as every number the program shows: a point before the decimals, no thousands mark.
  plot_->setLocale(QLocale::c());
  plot_->setNoAntialiasingOnDrag(true);
  plot_->setAntialiasedElements(QCP::aeNone);
  // Nothing is drawn on the plot's own overlay layer: as a layer of its own buffer it would be
  // cleared and laid over the plot in every draw, a pass over the whole widget's pixels for nothing.
  plot_->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);

  plot_->xAxis->setTicker(QSharedPointer<WallClockTicker>::create());
  plot_->yAxis->setTicker(QSharedPointer<DataTicker>::create());
  plot_->yAxis2->setTicker(QSharedPointer<DataTicker>::create());
  plot_->yAxis2->setVisible(false);

  plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  QCPAxisRect *rect = plot_->axisRect();
  rect->setRangeDrag(Qt::Horizontal);
  rect->setRangeZoom(Qt::Horizontal);
  rect->setRangeZoomFactor(1 / 1.1);

  crosshair_ = new QCPItemStraightLine(plot_);
  crosshair_->setPen(QPen(Qt::red, 1));
  crosshair_->setVisible(false);
  crosshair_->setSelectable(false);

  connect(plot_->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
          [this] { keepWithinData(); });
  connect(plot_, &QCustomPlot::mousePress, this, &TimeChart::onMousePress);
  connect(plot_, &QCustomPlot::mouseMove, this, &TimeChart::onMouseMove);
  connect(plot_, &QCustomPlot::mouseRelease, this, &TimeChart::onMouseRelease);
  connect(plot_, &QCustomPlot::mouseDoubleClick, this,
          [this](QMouseEvent *event) { emit doubleClicked(timeAtPixel(int(event->position().x()))); });
  // The chart's owner sets the context menu policy of the chart; the plot passes its requests on.
  plot_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(plot_, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    if (contextMenuPolicy() == Qt::CustomContextMenu)
      emit customContextMenuRequested(plot_->mapTo(this, pos));
  });
  resetZoom();
}

TimeChart::~TimeChart() = default;

int TimeChart::addSeries(const QString &name, Style style, Axis axis, const QColor &color) {
  auto *series =
      new Series(this, plot_->xAxis, axis == Axis::Right ? plot_->yAxis2 : plot_->yAxis, style, axis);
  series->setName(name);
  series->color = color;
  series_.push_back(series);
  if (axis == Axis::Right) {
    plot_->yAxis2->setVisible(true);
    plot_->yAxis2->setTickLabels(true);
  }
  return int(series_.size()) - 1;
}

int TimeChart::seriesCount() const {
  return int(series_.size());
}

int TimeChart::findSeries(const QString &name) const {
  for (std::size_t i = 0; i < series_.size(); ++i)
    if (series_[i]->name() == name)
      return int(i);
  return -1;
}

QString TimeChart::seriesName(int series) const {
  return series_.at(std::size_t(series))->name();
}

void TimeChart::setSeriesData(int series, charts::ChartSeries data) {
  series_.at(std::size_t(series))->setPoints(std::move(data));
  if (series == crosshairSeries_)
    crosshairPoint_ = -1;
  resetZoom();
}

const charts::ChartSeries &TimeChart::seriesData(int series) const {
  return series_.at(std::size_t(series))->data;
}

void TimeChart::clearSeries(int series) {
  setSeriesData(series, {});
}

void TimeChart::clearAllSeries() {
  for (Series *s : series_)
    s->setPoints({});
  crosshairPoint_ = -1;
  resetZoom();
}

void TimeChart::setSeriesColor(int series, const QColor &color) {
  series_.at(std::size_t(series))->color = color;
  schedule();
}

QColor TimeChart::seriesColor(int series) const {
  return series_.at(std::size_t(series))->color;
}

void TimeChart::setBarWidth(double fraction) {
  barWidth_ = std::clamp(fraction, 0.01, 1.0);
  schedule();
}

void TimeChart::setBarTransparency(int percent) {
  barTransparency_ = std::clamp(percent, 0, 100);
  schedule();
}

void TimeChart::setBarPenWidth(int pixels) {
  barPenWidth_ = std::max(0, pixels);
  schedule();
}

int TimeChart::addTimeLine(const QString &name, const QColor &color) {
  auto line = std::make_unique<ConstantLine>();
  line->name = name;
  line->vertical = true;
  line->item = new QCPItemStraightLine(plot_);
  line->item->setPen(QPen(color, 1));
  line->item->setVisible(false);
  line->item->setSelectable(false);
  lines_.push_back(std::move(line));
  return int(lines_.size()) - 1;
}

int TimeChart::addLevelLine(const QString &name, Axis axis, const QColor &color) {
  const int index = addTimeLine(name, color);
  lines_.back()->vertical = false;
  lines_.back()->axis = axis;
  return index;
}

void TimeChart::setConstantLine(int line, double position, bool visible) {
  ConstantLine &l = *lines_.at(std::size_t(line));
  l.position = position;
  l.visible = visible;
  QCPAxis *valueAxis = l.axis == Axis::Right ? plot_->yAxis2 : plot_->yAxis;
  for (QCPItemPosition *p : {l.item->point1, l.item->point2})
    p->setAxes(plot_->xAxis, valueAxis);
  if (l.vertical) {
    l.item->point1->setCoords(toKey(position), 0);
    l.item->point2->setCoords(toKey(position), 1);
  } else {
    l.item->point1->setCoords(0, position);
    l.item->point2->setCoords(1, position);
  }
  l.item->setVisible(visible);
  if (!l.vertical)
    rescaleValues();
  schedule();
}

bool TimeChart::constantLineVisible(int line) const {
  return lines_.at(std::size_t(line))->visible;
}

double TimeChart::constantLinePosition(int line) const {
  return lines_.at(std::size_t(line))->position;
}

void TimeChart::setTitle(const QStringList &lines) {
  titleLines_ = lines;
  const bool show = !lines.isEmpty();
  if (show && !titleElement_) {
    plot_->plotLayout()->insertRow(0);
    titleElement_ =
        new QCPTextElement(plot_, QString(), QFont(font().family(), font().pointSize() + 1, QFont::Bold));
    plot_->plotLayout()->addElement(0, 0, titleElement_);
  } else if (!show && titleElement_) {
    plot_->plotLayout()->remove(titleElement_);
    plot_->plotLayout()->simplify();
    titleElement_ = nullptr;
  }
  if (titleElement_)
    titleElement_->setText(lines.join(QLatin1Char('\n')));
  schedule();
}

void TimeChart::setAxisTitle(Axis axis, const QString &text) {
  (axis == Axis::Right ? plot_->yAxis2 : plot_->yAxis)->setLabel(text);
  schedule();
}

QString TimeChart::axisTitle(Axis axis) const {
  return (axis == Axis::Right ? plot_->yAxis2 : plot_->yAxis)->label();
}

void TimeChart::setAxisTitleColor(Axis axis, const QColor &color) {
  (axis == Axis::Right ? plot_->yAxis2 : plot_->yAxis)->setLabelColor(color);
  schedule();
}

void TimeChart::setCompactLeftMarks() {
  plot_->yAxis->setNumberFormat(QStringLiteral("g"));
  plot_->yAxis->setNumberPrecision(4);
  plot_->yAxis->setPadding(0);
  plot_->yAxis->setTickLabelPadding(4);
  plot_->axisRect()->setMinimumMargins(QMargins(70, 0, 0, 0)); // the three quick charts line up
}

void TimeChart::setRightAxisBand(double low, double high) {
  bandLow_ = std::clamp(low, 0.0, 0.95);
  bandHigh_ = std::clamp(high, bandLow_ + 0.05, 1.0);
  rescaleValues();
  schedule();
}

bool TimeChart::dataExtent(double &first, double &last) const {
  bool any = false;
  for (const Series *s : series_) {
    if (s->keys.empty())
      continue;
    first = any ? std::min(first, s->keys.front()) : s->keys.front();
    last = any ? std::max(last, s->keys.back()) : s->keys.back();
    any = true;
  }
  return any;
}

void TimeChart::resetZoom() {
  double first = 0, last = 0;
  if (!dataExtent(first, last)) {
    first = 0;
    last = 60;
  }
  if (last - first < 1e-3) {
    first -= 1;
    last += 1;
  }
  adjusting_ = true;
  plot_->xAxis->setRange(first, last);
  adjusting_ = false;
  rescaleValues();
  schedule();
}

void TimeChart::zoomTo(double first, double last) {
  plot_->xAxis->setRange(toKey(std::min(first, last)), toKey(std::max(first, last)));
  schedule();
}

double TimeChart::visibleFirst() const {
  return fromKey(plot_->xAxis->range().lower);
}

double TimeChart::visibleLast() const {
  return fromKey(plot_->xAxis->range().upper);
}

bool TimeChart::isZoomed() const {
  double first = 0, last = 0;
  if (!dataExtent(first, last))
    return false;
  const QCPRange r = plot_->xAxis->range();
  const double tolerance = (last - first) * 1e-9 + 1e-6;
  return r.lower > first + tolerance || r.upper < last - tolerance;
}

// Pan and zoom stay inside the data: a range wider than the data shows all of it.
void TimeChart::keepWithinData() {
  if (adjusting_)
    return;
  double first = 0, last = 0;
  if (!dataExtent(first, last) || last - first < 1e-3)
    return;
  QCPRange r = plot_->xAxis->range();
  if (r.size() >= last - first)
    r = QCPRange(first, last);
  else if (r.lower < first)
    r = QCPRange(first, first + r.size());
  else if (r.upper > last)
    r = QCPRange(last - r.size(), last);
  else
    return;
  adjusting_ = true;
  plot_->xAxis->setRange(r);
  adjusting_ = false;
}

// Values at their full extent: the left axis over its series, the right axis over its series and
// level lines, placed into its band.
void TimeChart::rescaleValues() {
  for (Axis axis : {Axis::Left, Axis::Right}) {
    bool any = false;
    double lo = 0, hi = 0;
    auto take = [&](double a, double b) {
      lo = any ? std::min(lo, a) : a;
      hi = any ? std::max(hi, b) : b;
      any = true;
    };
    for (const Series *s : series_) {
      if (s->axis != axis || s->keys.empty())
        continue;
      bool found = false;
      const QCPRange r = s->getValueRange(found, QCP::sdBoth, QCPRange());
      take(r.lower, r.upper);
    }
    for (const auto &l : lines_)
      if (!l->vertical && l->visible && l->axis == axis)
        take(l->position, l->position);
    if (!any) {
      lo = 0;
      hi = 1;
    }
    double span = hi - lo;
    const bool flat = span <= 0;
    if (flat)
      span = std::max(1.0, std::abs(hi) * 0.1);
    const double dataLow = lo, dataHigh = hi;
    lo -= span * 0.05;
    hi += span * 0.05;
    span = hi - lo;
    QCPAxis *a = axis == Axis::Right ? plot_->yAxis2 : plot_->yAxis;
    // A flat line gets marks around its value; other data only marks within its values.
    if (auto ticker = a->ticker().dynamicCast<DataTicker>()) {
      ticker->setDataRange(flat ? lo : dataLow, flat ? hi : dataHigh);
      // Data in a band of the plot gets as many marks as data over the whole height.
      const double share = axis == Axis::Right ? bandHigh_ - bandLow_ : 1.0;
      ticker->setTickCount(int(std::lround(kValueMarks / share)));
    }
    if (axis == Axis::Right) {
      const double scale = span / (bandHigh_ - bandLow_);
      a->setRange(lo - bandLow_ * scale, lo + (1 - bandLow_) * scale);
    } else {
      a->setRange(lo, hi);
    }
  }
}

void TimeChart::setCrosshairSeries(int series) {
  crosshairSeries_ = series;
  crosshairPoint_ = -1;
}

void TimeChart::setCrosshairEnabled(bool on) {
  crosshairOn_ = on;
  if (!on) {
    crosshair_->setVisible(false);
    crosshairPoint_ = -1;
    plot_->unsetCursor();
  } else {
    plot_->setCursor(Qt::CrossCursor);
  }
  schedule();
}

void TimeChart::moveCrosshairTo(double time) {
  if (!crosshairOn_ || crosshairSeries_ < 0 || crosshairSeries_ >= int(series_.size()))
    return;
  const Series *s = series_[std::size_t(crosshairSeries_)];
  if (s->keys.empty())
    return;
  const std::size_t i = s->nearest(toKey(time));
  crosshair_->point1->setCoords(s->keys[i], 0);
  crosshair_->point2->setCoords(s->keys[i], 1);
  crosshair_->setVisible(true);
  schedule();
  if (int(i) != crosshairPoint_) {
    crosshairPoint_ = int(i);
    emit crosshairMoved(crosshairPoint_);
  }
}

void TimeChart::onMousePress(QMouseEvent *event) {
  pressPos_ = event->position().toPoint();
}

void TimeChart::onMouseMove(QMouseEvent *event) {
  if (crosshairOn_ && !(event->buttons() & Qt::LeftButton))
    moveCrosshairTo(timeAtPixel(int(event->position().x())));
}

void TimeChart::onMouseRelease(QMouseEvent *event) {
  const bool click = (event->position().toPoint() - pressPos_).manhattanLength() < 5;
  if (click && crosshairOn_ && event->button() == Qt::LeftButton)
    moveCrosshairTo(timeAtPixel(int(event->position().x())));
  emit mouseUp(event->button(), event->modifiers(), click);
}

QPixmap TimeChart::picture() {
  plot_->replot(QCustomPlot::rpImmediateRefresh);
  const int w = plot_->width() > 10 ? plot_->width() : 800;
  const int h = plot_->height() > 10 ? plot_->height() : 400;
  return plot_->toPixmap(w, h);
}

void TimeChart::copyToClipboard() {
  QApplication::clipboard()->setPixmap(picture());
}

bool TimeChart::savePng(const QString &fileName, QString *error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture().save(&buffer, "PNG")) {
    if (error)
      *error = QStringLiteral("PNG");
    return false;
  }
  return model::WriteFileAtomic(fileName, bytes, error);
}

void TimeChart::redraw() {
  plot_->replot(QCustomPlot::rpImmediateRefresh);
}

void TimeChart::schedule() {
  plot_->replot(QCustomPlot::rpQueuedReplot);
}

double TimeChart::timeAtPixel(int x) const {
  return fromKey(plot_->xAxis->pixelToCoord(x));
}

QRect TimeChart::plotArea() const {
  return plot_->axisRect()->rect();
}

} // namespace skalorin::views
