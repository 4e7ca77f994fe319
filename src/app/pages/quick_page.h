#pragma once

#include "app/pages/flight_page.h"

#include <QWidget>

namespace skalorin::views {
class TimeChart;
}

namespace skalorin::app {

class DataPage;
class Desktop;
class LabeledEdit;
class TForm1;

// Page "Schnellanalyse": three time charts one above the other, each a third of the page height, of
// the columns named in the three edits of the settings sub-page DataPage. The page serves that
// sub-page's quick-chart controls too: the ready-made profiles and their slide show, the column tree
// of the shown flight and the drop of one of its columns onto an edit.
class Analyze3Page : public QWidget, public FlightPage {
  Q_OBJECT
public:
  // The page reads the frame's flight list, folder state and status bar, and drives the frame's
  // slide-show timer; `data` holds the controls it serves; `desktop` tells where a drop came from.
  Analyze3Page(TForm1 &frame, Desktop &desktop, DataPage &data, QWidget *parent = nullptr);

  // Wires the charts' menu items (the frame's PopupMenuProfile) once the frame has made them.
  void connectToFrame();

  // The three charts of the flight.
  void showFlight(const ShownFlight &flight) override;
  // No flight of a text log to chart: the column tree is emptied (the charts are filled afresh by
  // the next display).
  void clear() override;

  // The column tree of the flight chosen in the flight list.
  void LoadTree();
  // The three edits read the files of the shown flight's family.
  void setEditSources();
  // A key released in the window while the page is on display.
  void keyUp(int key, Qt::KeyboardModifiers modifiers);

  views::TimeChart *Chart3;
  views::TimeChart *Chart4;
  views::TimeChart *Chart5;
  // Each chart's value line; Chart3 also marks the records of a lost radio link (fsk_rssi 0) at -1.
  static constexpr int LineSeries1 = 0;
  int Chart3LineSeries2;

protected:
  void resizeEvent(QResizeEvent *event) override;

private slots:
  void cbxProfilesChange();
  void cbxProfilesDblClick();
  void btnDefaultProfileClick();
  void mnResetProfileClick();
  void mnProfileClick(int n); // the eight items of mnProfiles: FlightMode (1) .. 3Axis (8)
  void mnSlideshowClick();
  void TimerDiashowTimer();
  void TreeView1Click();
  void GetDDdata(LabeledEdit *edit);
  void ChartsQuickMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

private:
  void AnzeigeSchnell(const ShownFlight &flight);
  void SetProfile(int n);
  void ResetChartColors();
  // The profile chooser back at its first entry, without running its handler.
  void resetProfileChooser();
  void connectColumnTree();

  TForm1 &frame_;
  Desktop &desktop_;
  DataPage &data_;
  int TimerDiashowTag = 0; // next profile of the slide show
};

} // namespace skalorin::app
