#pragma once

#include "app/desktop.h"
#include "app/folder_state.h"
#include "app/frame_controls.h"
#include "app/main_menus.h"
#include "model/clock.h"
#include "model/reporter.h"

#include <QColor>
#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTabWidget;
class QTimer;
class QUrl;

namespace skalorin::model {
struct UserSettings;
} // namespace skalorin::model
namespace skalorin::flightlog {
struct LogFamily;
struct OpenedFolder;
} // namespace skalorin::flightlog

namespace skalorin::app {

class Links;
class AppLogPage;
class AppLogView;
class Analyze3Page;
class CommonPage;
class ConvertCommand;
class ConvertPage;
class DataPage;
class DetailsPage;
class FirmwareTable;
class HdiaPage;
class MavlinkTools;
class OverviewPage;
class ScanPage;
class SensorPlusView;
class SettingsStore;
class StatusBar;
struct ShownFlight;
class TForm2;

// The main window: menus, the flight list and choosers on the left, the page control pcMain with its
// seven pages, the status bar. Pages own their controls (tabConvert->rgOutFormat); the window owns the
// shared state and reports to the user as the program's Reporter.
class TForm1 : public QMainWindow, public Reporter, public FrameControls, public MainMenus {
  Q_OBJECT
public:
  // arguments: the command line without the program name (the first one is a folder to open);
  // desktop: the dialogs, links, clock and random source the window uses (the system's when null).
  explicit TForm1(QStringList arguments = {}, std::unique_ptr<Desktop> desktop = nullptr,
                  QWidget *parent = nullptr);
  ~TForm1() override;

  // The desktop the window was made with.
  Desktop &desktop() const { return *desktop_; }

  // Reporter: status panels and the application log.
  void status(int panel, const QString &text) override;
  void log(const QString &line) override;
  void logLines(const std::shared_ptr<const LogLines> &lines) override;

  // --- State of the window (start values given at creation) ---
  // The open log folder as its opening left it (V_TYPE, KPATH, layout, TEND), and its flights' table
  // positions, which the displays keep current.
  const FolderState &folderState() const { return folder_; }
  TablePositions &TOPP() { return folder_.TOPP; }
  // The vehicle type of the flight on display: the type its own file turned out to be once a details
  // load or the height chart read it, else the open folder's. Every opening forgets the file's type.
  quint8 vehicleType() const { return shownVehicleType_.value_or(folder_.V_TYPE); }
  // The type a shown flight's own file turned out to be (a details load, the height chart); the open
  // folder's state stays as its opening left it.
  void takeFileVehicleType(int vehicleType);
  // A folder as its opening found it becomes the open folder: its state replaces the one before
  // whole, the flight list and the overview show its flights (CheckNumTurns opens through it).
  // `logOverviewBlock`: the opening left the overview's block in the log to the window.
  void showOpenedFolder(flightlog::OpenedFolder opened, bool logOverviewBlock = false);
  int gridDetailsTag = 19; // flight-mode column of the telemetry header
  TForm2 *FORM2 = nullptr; // the value window (set by the main block)
  struct DirDialogState {
    QString FileName, InitialDir;
  } SelectDirectoryDialog1; // last choice of the folder dialog

  // --- The page control and the status bar (the top row, the left column and the menus are the
  // bases FrameControls and MainMenus) ---
  QTabWidget *pcMain;
  StatusBar *StatusBar1;

  // --- Pages of pcMain, in order, and the sub-pages of the settings page ---
  OverviewPage *tabOverview;
  DetailsPage *tabDetails;
  HdiaPage *tabHdia;
  Analyze3Page *tabAnalyze3;
  ScanPage *tabScan;
  QWidget *tabSettings;
  QTabWidget *pcSettings3;
  ConvertPage *tabConvert;
  DataPage *tabData;
  CommonPage *tabCommon;
  AppLogPage *tabAppLog;
  AppLogView *AppLog;

  // --- Timers ---
  QTimer *TimerDiashow;

  // --- Frame commands ---
  // Status panel 5 (with the range of panels 3 and 4 while the status bar's Tag is set) to the clipboard.
  void StatusToClipboard();
  // The selected cells of the details table, or all of them, to the clipboard.
  void copyDetailsCells(bool wholeTable);
  // The folder a save dialog proposes its file in: the log folder beside the flights, else the folder
  // of the file opened last, else the home folder.
  QString saveFolder() const;
  // Opens the address; without a browser or file manager to open it, the address (a local file as
  // its path) goes to status panel 5, where a double click copies it, and to the log. True when it
  // opened.
  bool openOrShowUrl(const QUrl &url);
  void DoForm2Show(int width);

  // --- Flight display (tform1_display.cpp) ---
  int lbFlightsTag = -1; // flight on display; -1 when none
  int btnArchiveTag = 0; // 1: the Breeze log loaded last comes from the Android app (UTC times)
  void lbFlightsClick();
  void rgQuelleClick();
  void pcMainChange();
  void Anzeige();
  void ShowMQ();
  void ShowH520();
  void SetSensorEnv();
  // The key of the flight chosen in the flight list; empty when none.
  QString currentFlightKey() const;
  // The vehicle text of cbxText enters its history.
  void pushCopterText();
  // The flight chosen in the flight list, as the pages are told of it.
  ShownFlight chosenFlight() const;

  // --- The MAVLink reader's display, the tools on a picked file, the firmware table, the convert
  // command (src/app/pages/) ---
  SensorPlusView &sensorPlus() const { return *sensorPlus_; }
  MavlinkTools &mavlinkTools() const { return *mavlinkTools_; }
  FirmwareTable &firmwareTable() const { return *firmwareTable_; }

  // --- Seams that other parts of the program fill ---
  QString GetFlightLogDir(const QString &path);
  void SelDirAct(const QString &flightName);

  // --- The open log folder and its flights (tform1_folder.cpp) ---
  int CheckNumTurns(const QString &folder);
  // Files or folders dropped on the window: the first one is opened like the command-line argument.
  void FormDropFiles(const QStringList &paths);
  // Shows the selected flight: the MAVLink displays for types 11 and 12, else Anzeige.
  void showSelectedFlight();
  QString OpenDialog1InitialDir; // start folder of the open dialog: the open folder

  // --- The open dialog: its last choice (the hex dump's file, a save dialog's folder) ---
  QString OpenDialog1FileName;

  // The settings file of this program in the home folder.
  static QString settingsFileName();
  // The settings as the controls show them now; every snapshot of the readers and writers is
  // taken from it.
  const model::UserSettings &settings() const;

signals:
  // Sent once, when the window is shown for the first time (the splash window closes then).
  void firstShown();

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  QWidget *Panel1;       // holds pcMain
  bool INITDONE = false; // the first show has run

  void buildShell();
  void connectFrame();
  void connectSettingsHandlers();
  void connectFolder();
  // The folder dialogs of the log folder and of the scan folder.
  void SelDirSet();
  void SelDirProt();
  // A folder without flights: the overview and the details table of the folder before are emptied.
  void clearFolderTables();
  void connectMaintenance();
  void FormCreate();
  // The captions of the frame and of every page (tform1_captions.cpp).
  void setCaptions();
  // Frame commands only the frame calls (tform1_commands.cpp).
  // A folder in the desktop's file browser (through openOrShowUrl).
  void openInFileBrowser(const QString &folder);
  // PNG of the window as drawn, written atomically; false (and reported) when it failed.
  bool ScreenToBild(const QString &fileName);
  void btnScreenshotClick();
  QString proposedScreenshotName() const;
  void mnInfoClick();
  void mnCopyTabClick();
  void EnableMultiSelect();
  void updateFromRestoredSettings();
  void FormShow();
  void openFirstFolder();
  void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);

  // Flight display helpers.
  void connectDisplay();
  void AnzeigeFamily(const flightlog::LogFamily &family);
  void showMavlinkFlight(bool mantisQ);
  void clearFirmwareColumn();
  void ResetSensorEnv();
  int pageChosenByUser_ = -1;
  bool flightKeyDown_ = false;
  bool pageKeyDown_ = false;

  SensorPlusView *sensorPlus_ = nullptr;
  MavlinkTools *mavlinkTools_ = nullptr;
  FirmwareTable *firmwareTable_ = nullptr;
  ConvertCommand *convertCommand_ = nullptr;
  // The folder opened last; replaced whole by the next opening.
  FolderState folder_;
  // The shown file's own vehicle type, when one was read since the folder opened.
  std::optional<quint8> shownVehicleType_;
  int btnFlugBuchTag = 0;      // real flights of the open folder
  bool openingFolder_ = false; // SelDirAct runs (it lets pending events run once)
  bool folderTyped_ = false;   // the folder opening was typed: the folder box keeps the text as typed
  std::array<std::array<QColor, 64>, 2> FARBSKALA; // stick-deflection colour scales

  std::unique_ptr<Desktop> desktop_;
  Links *links_ = nullptr;
  QStringList arguments_;
  QSet<int> keysPressedHere_; // keys whose press this window received and whose release is due
  std::unique_ptr<SettingsStore> settings_;
};

} // namespace skalorin::app
