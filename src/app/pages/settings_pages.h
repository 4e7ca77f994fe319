#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QTreeWidget;

namespace skalorin::app {

class CheckGroup;
class ColorButton;
class LabeledEdit;
class LinkLabel;
class RadioGroup;
class SpinEdit;
class TrackBar;

// Settings sub-page "Konvertierung": what the convert command writes and how.
class ConvertPage : public QWidget {
public:
  explicit ConvertPage(QWidget *parent = nullptr);

  RadioGroup *rgOutFormat;
  QCheckBox *cbDashw;
  QGroupBox *GroupBox2; // track in KML/KMZ
  ColorButton *ColorButton1;
  TrackBar *tbrSaturation;
  QLabel *lblSaturation;
  SpinEdit *speLinePath;
  QLabel *Label1;
  RadioGroup *rgAltitudeType;
  QCheckBox *cbPilot;
  QCheckBox *cbExtrude;
  QCheckBox *cbMarker;
  TrackBar *tbrDistWP;
  QLabel *lblDistWP;
  QCheckBox *cbSensorKML;
};

// Settings sub-page "Datenanalyse": analysis range, units, quick charts, message filter, file tools.
class DataPage : public QWidget {
public:
  explicit DataPage(QWidget *parent = nullptr);

  QGroupBox *GroupBox3; // height profile
  QLabel *lblNumPoints;
  SpinEdit *speNumPoints;
  RadioGroup *rgSpeedUnit;
  QGroupBox *GroupBox4; // quick analysis
  LabeledEdit *LabeledEdit1;
  LabeledEdit *LabeledEdit2;
  LabeledEdit *LabeledEdit3;
  QToolButton *SpeedButton1;
  QToolButton *SpeedButton2;
  QToolButton *SpeedButton3;
  ColorButton *ColorButton2;
  ColorButton *ColorButton3;
  ColorButton *ColorButton4;
  QComboBox *cbxProfiles;
  QPushButton *btnDefaultProfile;
  QTreeWidget *TreeView1;
  CheckGroup *MAVmsg;
  QCheckBox *cbMAVasCSV;
  QGroupBox *gbCut;
  QLabel *lblBegin;
  QLabel *lblEnde;
  QLabel *lblDuration;
  QPushButton *btnCut;
  QPushButton *btnCombineLogs;
  QPushButton *btnSplit;
  QLineEdit *edDeleteLn;
  QPushButton *btnDeleteLn;
};

// Settings sub-page "Diverse Einstellungen".
class CommonPage : public QWidget {
public:
  explicit CommonPage(QWidget *parent = nullptr);

  RadioGroup *rgTimeType;
  QCheckBox *cbThunder;
  RadioGroup *rgBlockSize;
  SpinEdit *speItems;
  QLabel *Label10;
  QCheckBox *cbCleanHplus;
  QGroupBox *gbBatt;
  RadioGroup *rgVoltRule;
  QCheckBox *cbCap;
  SpinEdit *speBaseLoad;
  QLabel *lblBaseLoad;
  QGroupBox *gbStkProz;
  SpinEdit *speStk;
  QLabel *Label11;
  SpinEdit *speProz;
  QLabel *Label17;
  QGroupBox *gbDiverse;
  QPushButton *btnSpecial;
  LinkLabel *lblGitHub;
  LinkLabel *lblMAVcommon;
  QLabel *Image4;
  QTableView *gridFirmware;
};

} // namespace skalorin::app
