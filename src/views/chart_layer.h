#pragma once

// The one chart layer of the program: a time chart over QCustomPlot. No other file calls QCustomPlot.
//
// - The bottom axis shows date-times; series take our day-based times (days since 1899-12-30) as they
//   come from the core (charts::ChartSeries) and show them as wall-clock times, with the date where
//   the visible span passes midnight. The value axes mark only values within their data.
// - Series are lines, bars (one series per flight-mode class, each in its colour) or marks (short
//   vertical ticks), on the left or on the right axis. Constant lines mark a time or a level.
// - The user zooms with the wheel and pans with the left button, both in x only and within the data;
//   a middle click or resetZoom() shows everything again.
// - A crosshair follows the mouse, snapped to the points of one series, and reports the point.
// - Drawing costs the same for any number of points: each series keeps min/max summaries of its
//   points in blocks of 4, 16, 64, ... and draws the coarsest blocks that fit into a pixel, so a redraw
//   of a million points is not a million steps.
// - picture(), copyToClipboard() and savePng() give the chart as drawn; savePng writes atomically.

#include "charts/chart_series.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class QCustomPlot;
class QCPItemStraightLine;
class QCPTextElement;
class QMouseEvent;

namespace skalorin::views {

// The bar cells of a series (whole-pixel rectangles in drawing order) as rectangles that cover every
// pixel as often as the cells do: neighbouring cells on one base line become horizontal bands, so a
// profile of a thousand one-pixel columns is filled in a few bands per change of height instead of a
// span per column and row. Filled in one colour, translucent or not, they give the very pixels of the
// cells.
QVector<QRect> BarBands(const QVector<QRect> &cells);
// With `once`, bands that cover every pixel of the cells once (for an opaque fill).
QVector<QRect> BarBands(const QVector<QRect> &cells, bool once);
// The same for the strokes of a line (rectangles one pixel wide, at most one a column): the strokes
// of neighbouring columns become bands over the rows they share.
QVector<QRect> StrokeBands(const QVector<QRect> &strokes);

class TimeChart : public QWidget {
  Q_OBJECT
public:
  enum class Axis { Left, Right };
  enum class Style { Line, Bars, Marks };

  explicit TimeChart(const QString &objectName, QWidget *parent = nullptr);
  ~TimeChart() override;

  // --- Series (in the order added; indices stay valid) ---
  int addSeries(const QString &name, Style style, Axis axis, const QColor &color);
  int seriesCount() const;
  int findSeries(const QString &name) const; // -1 when there is none of that name
  QString seriesName(int series) const;
  // The points; x must be day-based date-times. Points out of time order are sorted (stable).
  void setSeriesData(int series, charts::ChartSeries data);
  const charts::ChartSeries &seriesData(int series) const;
  void clearSeries(int series);
  void clearAllSeries();
  void setSeriesColor(int series, const QColor &color);
  QColor seriesColor(int series) const;
  // Bars only: width as a fraction of the usual point spacing (1 = touching), fill transparency in
  // percent (0 opaque), outline width in pixels (drawn where a bar is wide enough to show it).
  void setBarWidth(double fraction);
  void setBarTransparency(int percent);
  void setBarPenWidth(int pixels);
  double barWidth() const { return barWidth_; }

  // --- Constant lines: vertical at a time (bottom axis) or horizontal at a value (left/right axis) ---
  int addTimeLine(const QString &name, const QColor &color);
  int addLevelLine(const QString &name, Axis axis, const QColor &color);
  void setConstantLine(int line, double position, bool visible); // time lines: day-based
  bool constantLineVisible(int line) const;
  double constantLinePosition(int line) const;

  // --- Title and axes ---
  void setTitle(const QStringList &lines); // no lines: no title
  QStringList title() const { return titleLines_; }
  void setAxisTitle(Axis axis, const QString &text);
  QString axisTitle(Axis axis) const;
  void setAxisTitleColor(Axis axis, const QColor &color);
  // Marks of the left axis with 4 significant digits ("%.4g").
  void setCompactLeftMarks();
  // The right axis places its data in this part of the plot height (0 bottom, 1 top).
  void setRightAxisBand(double low, double high);

  // --- Zoom (x only) ---
  void resetZoom();                       // the full extent of the data
  void zoomTo(double first, double last); // day-based, kept within the data
  double visibleFirst() const;
  double visibleLast() const;
  bool isZoomed() const;

  // --- Crosshair ---
  void setCrosshairSeries(int series); // the series the crosshair snaps to
  void setCrosshairEnabled(bool on);   // off: no line, no reports
  bool crosshairEnabled() const { return crosshairOn_; }
  int crosshairPoint() const { return crosshairPoint_; } // index in the snap series; -1 none
  // Puts the crosshair on the point nearest to a time, as a mouse move there does.
  void moveCrosshairTo(double time);

  // --- Pictures ---
  QPixmap picture();
  void copyToClipboard();
  bool savePng(const QString &fileName, QString *error = nullptr);

  // Draws now (a change otherwise draws at the next turn of the event loop).
  void redraw();
  // The time of a horizontal pixel position inside the chart.
  double timeAtPixel(int x) const;
  // The plot area inside the chart (for tests that click into it).
  QRect plotArea() const;

signals:
  // The crosshair snapped to another point of its series.
  void crosshairMoved(int point);
  // A mouse button was released; `click` tells a click from the end of a drag.
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool click);
  void doubleClicked(double time);

private:
  class Series;
  struct ConstantLine;
  void onMousePress(QMouseEvent *event);
  void onMouseMove(QMouseEvent *event);
  void onMouseRelease(QMouseEvent *event);
  void keepWithinData();
  void rescaleValues();
  void schedule();
  bool dataExtent(double &first, double &last) const; // keys of all series

  QCustomPlot *plot_;
  std::vector<Series *> series_;
  std::vector<std::unique_ptr<ConstantLine>> lines_;
  QStringList titleLines_;
  QCPTextElement *titleElement_ = nullptr;
  QCPItemStraightLine *crosshair_ = nullptr;
  double barWidth_ = 1.0;
  int barTransparency_ = 0;
  int barPenWidth_ = 0;
  double bandLow_ = 0, bandHigh_ = 1;
  int crosshairSeries_ = -1;
  bool crosshairOn_ = false;
  int crosshairPoint_ = -1;
  QPoint pressPos_;
  bool adjusting_ = false;
};

} // namespace skalorin::views
