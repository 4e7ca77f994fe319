#pragma once

class QGroupBox;
class QLabel;
class QListWidget;
class QMainWindow;
class QPushButton;
class QToolButton;
class QWidget;

namespace skalorin::app {

class HistoryCombo;
class LinkLabel;
class RadioGroup;
class SpinEdit;

// The main window's controls around its pages: the top row (the folder box, the vehicle's name, the
// copter text) and the left column (the source chooser, the flight list, the search box, the buttons,
// the data point, the links). The window is built with them: the controls the pages use are public,
// the frame's own labels and buttons only the window uses.
class FrameControls {
public:
  HistoryCombo *cbxLogDir;
  QToolButton *sbtnLogDir;
  QLabel *StaticText1;
  HistoryCombo *cbxText;
  RadioGroup *rgQuelle;
  QListWidget *lbFlights;
  HistoryCombo *cbxSearch;
  QPushButton *btnConv;
  QPushButton *btnArchive;
  SpinEdit *speDataPoint;
  LinkLabel *lblManual;
  LinkLabel *lblUpdate;

protected:
  FrameControls() = default;
  ~FrameControls() = default;

  // Makes the controls and lays them out around `pages` as the window's central widget.
  void buildTopArea(QMainWindow *window, QWidget *pages);
  // The controls' captions and hints from the string table.
  void setTopAreaCaptions();
  // A folder box's button: square, as high as the box.
  static void PlaceSpeedButton(QWidget *button, QWidget *combo);

  QLabel *Label2;
  QLabel *Label3;
  QGroupBox *GroupBox11;
  QPushButton *btnScreenshot;
  QPushButton *btnClose;
  QLabel *Label6;
};

} // namespace skalorin::app
