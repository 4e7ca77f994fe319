#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QPoint;
class QProgressBar;
class QPushButton;
class QTableView;
class QToolButton;

namespace skalorin::reports {
enum class Family;
}
namespace skalorin::views {
class ScanResultModel;
}

namespace skalorin::app {

class Desktop;
class HistoryCombo;
class RadioGroup;
class TForm1;

// Page "Durchsuchen": the flight book and the problem scan over a folder tree, and the table of
// their results, from which a found flight is opened.
class ScanPage : public QWidget {
  Q_OBJECT
public:
  // frame: the window's folder, flight list, sources and pages a found flight is shown with, and
  // its status bar and log; desktop: the save dialog, the clock and the links.
  ScanPage(TForm1 &frame, Desktop &desktop, QWidget *parent = nullptr);

  HistoryCombo *cbxScanDir;
  QToolButton *sbtnScanDir;
  QProgressBar *ProgressBarScan;
  QTableView *gridScanResult;
  QGroupBox *GroupBox10; // flight book
  QPushButton *btnFlugBuch;
  RadioGroup *rgCSVtext;
  QCheckBox *cbSimu;
  QGroupBox *GroupBox6; // problem scan
  RadioGroup *rgErrType;
  QPushButton *btnScanErr;
  QCheckBox *cbVehicleType;
  RadioGroup *rgVehicleType;

public slots:
  // The flight book of every family whose logs lie in the scan folder's tree, each saved where the
  // user chooses (the button and the frame's menu item).
  void btnFlugBuchClick();
  // The files of the tree that show the problem chosen in rgErrType.
  void btnScanErrClick();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildControls();
  void setUpResultTable();

  // Flight book (scan_flight_book.cpp). Each false when the user cancelled its save dialog: the
  // run ends there.
  bool YFlugbuch();
  bool BrFlugbuch();
  bool H501Flugbuch();
  bool runFlightBook(reports::Family family);
  QString scanFolderChecked(int errorTag);

  // The result table (scan_results.cpp).
  void gridScanResultMouseUp(Qt::MouseButton button, const QPoint &pos);
  void gridScanResultDblClick();
  void gridScanResultKeyUp(int key, Qt::KeyboardModifiers modifiers);
  void gridScanResultResize();

  TForm1 &frame_;
  Desktop &desktop_;
  views::ScanResultModel *scanResultModel = nullptr;
  bool scanRunning_ = false;   // a run lets events through between its files
  int btnScanErrTag = 0;       // 1 while the result table holds a flight book
  int gridScanResultTag = 0;   // result row (from 1) of the last left mouse release; 0 none
  int scanResultKind = -1;     // problem kind of the results listed (-1: none)
  int scanResultVType = 5;     // vehicle type of the open folder when those results were found
  QString SaveDialog1FileName; // where the flight book was saved last
  QString flightBookFolder_;   // scan folder of the flight book run
  int flightBookNumber_ = 1;   // number of the next flight the books of one run report
};

} // namespace skalorin::app
