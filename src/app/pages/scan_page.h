#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QTableView;
class QToolButton;

namespace skalorin::app {

class HistoryCombo;
class RadioGroup;

// Page "Durchsuchen": the flight book and the problem scan over a folder tree.
class ScanPage : public QWidget {
public:
  explicit ScanPage(QWidget *parent = nullptr);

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
};

} // namespace skalorin::app
