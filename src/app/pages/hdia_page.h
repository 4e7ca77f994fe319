#pragma once

#include "app/pages/flight_page.h"

#include <QWidget>

#include <vector>

namespace skalorin::charts {
struct HeightInput;
struct HeightProfile;
} // namespace skalorin::charts
namespace skalorin::details {
class DetailsTable;
class RecordCollector;
enum class TableKind;
} // namespace skalorin::details
namespace skalorin::views {
class TimeChart;
}

namespace skalorin::app {

class Desktop;
class TForm1;

// Page "Höhenprofil": the height chart of the shown flight with its flight-mode bars, the crosshair
// cursor that picks a record of the details table, and the range analysis from that record.
class HdiaPage : public QWidget, public FlightPage {
  Q_OBJECT
public:
  // The page reads the frame's flight list, source chooser, folder state, status bar and details
  // table; it asks `desktop` for the save dialog.
  HdiaPage(TForm1 &frame, Desktop &desktop, QWidget *parent = nullptr);

  // Wires the chart's menu items (the frame's PopupMenuHist) once the frame has made them.
  void connectToFrame();

  // The family's height chart of the flight (ground station, Breeze or H501 by its vehicle type).
  void showFlight(const ShownFlight &flight) override;
  // The chart emptied and set up afresh, as for a flight whose file gives no chart.
  void clear() override;

  // The bars' colours by the open folder's vehicle type.
  void HDiaColor();
  // The chart emptied; axes, bar width, colours and the warning line set for the open folder.
  void HDiaInit();
  // The cursor switched off; panels 3 to 5 show the cut span marked so far.
  void KursorAus();
  // Range analysis over the records speDataPoint.. of the details table.
  void Analyse();
  // Clears the flight-mode bars (a table without flight modes is shown).
  void ClearFlightModeBars();
  // A key released in the window while the page is on display.
  void keyUp(int key, Qt::KeyboardModifiers modifiers);

  views::TimeChart *Chart1;
  // Chart1's series: the six flight-mode classes' bars (class 1 to 6), the battery and the altitude.
  int Chart1BarSeries[6];
  int Chart1LineSeries1;   // battery voltage or percent, right axis
  int Chart1LineSeries2;   // altitude, left axis
  int Chart1ConstantLine1; // end of the analysis range under the cursor
  int Chart1ConstantLine2; // low-voltage warning level, right axis

private slots:
  void Chart1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool click);
  void ChartToolset2DataPointCrosshairTool1Draw(int point);
  void mnCursorEinClick();
  void mnCopyHistClick();
  void mnSaveAsHistClick();

private:
  void HDiagramm(const QString &fileName);
  void BrHDiagramm(const QString &fileName);
  void H501HDiagramm(const QString &fileName);
  // The family's details table loaded whole and the chart reset; null (and reported) when the file
  // gave no table.
  const details::DetailsTable *loadForChart(details::TableKind kind, const QString &fileName,
                                            details::RecordCollector *collector = nullptr);
  charts::HeightInput chartInput(const details::DetailsTable &table, const QString &fileName,
                                 const std::vector<int> &rows) const;
  void showHeightProfile(charts::HeightProfile profile, const QString &fileName, int dataPointMax,
                         int records, bool enough);

  TForm1 &frame_;
  Desktop &desktop_;
  ShownFlight shown_;         // the flight charted last
  bool chartCursorOn = false; // the crosshair cursor is on
};

} // namespace skalorin::app
