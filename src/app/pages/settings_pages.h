#pragma once

#include <QWidget>

#include <cstdint>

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
class SettingsBinding;
class SpinEdit;
class TForm1;
class TrackBar;

// The settings sub-pages are made by the frame and given it for what their handlers change there
// (the convert command, the status bar, the folder). connectHandlers() runs once the frame is built.

// Settings sub-page "Konvertierung": what the convert command writes and how.
class ConvertPage : public QWidget {
  Q_OBJECT
public:
  explicit ConvertPage(TForm1 &frame, QWidget *parent = nullptr);
  void connectHandlers();
  // Status panel 2 and the convert button's hint name the chosen output format.
  void showOutFormat();
  // The saturation's label shows its position.
  void showSaturation();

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

private:
  // A conversion setting changed: the convert command runs again while flights are listed.
  void EnSave();
  void tbrSaturationChange(int position);
  void tbrDistWPChange(int position);

  TForm1 &frame_;
};

// Settings sub-page "Datenanalyse": analysis range, units, quick charts, message filter, file tools.
class DataPage : public QWidget {
  Q_OBJECT
public:
  explicit DataPage(TForm1 &frame, QWidget *parent = nullptr);
  void connectHandlers();
  // Every message type on, the mask its default.
  void MAVmsgDefault();
  // The check marks from the stored mask.
  void restoreMAVmsg();
  // The mask is stored as the property "MAVmsg.Tag".
  void bindMessageMask(SettingsBinding &binding);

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

private:
  void MAVmsgItemClick(int index);
  // Ctrl held: every mark turned over; else every message type on.
  void MAVmsgDblClick(bool ctrlHeld);

  TForm1 &frame_;
  std::uint32_t MAVmsgTag = 0xFFFF; // the message filter as a mask (mavlink/msg_filter.h)
};

// Settings sub-page "Diverse Einstellungen".
class CommonPage : public QWidget {
  Q_OBJECT
public:
  explicit CommonPage(TForm1 &frame, QWidget *parent = nullptr);
  void connectHandlers();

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

private:
  // Thunderbird flights are converted with absolute altitudes; the mode chosen before comes back.
  void cbThunderClick(bool on);

  TForm1 &frame_;
  int cbThunderTag = 1; // altitude mode kept while Thunderbird is on
};

} // namespace skalorin::app
