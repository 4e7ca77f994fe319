#pragma once

#include "app/desktop.h"
#include "app/folder_state.h"
#include "model/clock.h"
#include "model/reporter.h"

#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDropEvent;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QUrl;

namespace skalorin::views {
class OverviewModel;
} // namespace skalorin::views
namespace skalorin::model {
struct UserSettings;
} // namespace skalorin::model
namespace skalorin::flightlog {
struct LogFamily;
struct OpenedFolder;
} // namespace skalorin::flightlog

namespace skalorin::app {

class LogHighlighter;
class AppLogPage;
class AppLogView;
class Analyze3Page;
class CommonPage;
class ConvertCommand;
class ConvertPage;
class DataPage;
class DetailsPage;
class FirmwareTable;
class FrozenColumn;
class HdiaPage;
class HistoryCombo;
class LinkLabel;
class MavlinkTools;
class OverviewPage;
class RadioGroup;
class ScanPage;
class SensorPlusView;
class SettingsStore;
class SpinEdit;
class StatusBar;
struct ShownFlight;
class TForm2;

// The main window: menus, the flight list and choosers on the left, the page control pcMain with its
// seven pages, the status bar. Pages own their controls (tabConvert->rgOutFormat); the window owns the
// shared state and reports to the user as the program's Reporter.
class TForm1 : public QMainWindow, public Reporter {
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
  // The type a shown flight's own file turned out to be (a details load, the height chart): it
  // stays the folder's type until the next opening.
  void takeFileVehicleType(int vehicleType);
  // A folder as its opening found it becomes the open folder: its state replaces the one before
  // whole, the flight list and the overview show its flights (CheckNumTurns opens through it).
  void showOpenedFolder(flightlog::OpenedFolder opened);
  std::array<std::array<QColor, 64>, 2> FARBSKALA; // stick-deflection colour scales
  bool INITDONE = false;                           // the first show has run
  int gridDetailsTag = 19;                         // flight-mode column of the telemetry header
  int gridOverviewTag = 1;                         // page opened by a double click on the overview
  TForm2 *FORM2 = nullptr;                         // the value window (set by the main block)
  struct DirDialogState {
    QString FileName, InitialDir;
  } SelectDirectoryDialog1; // last choice of the folder dialog

  // --- Top area ---
  QLabel *Label2;
  HistoryCombo *cbxLogDir;
  QToolButton *sbtnLogDir;
  QLabel *StaticText1;
  QLabel *Label3;
  HistoryCombo *cbxText;
  RadioGroup *rgQuelle;
  QListWidget *lbFlights;
  QGroupBox *GroupBox11;
  HistoryCombo *cbxSearch;
  QPushButton *btnConv;
  QPushButton *btnArchive;
  QPushButton *btnScreenshot;
  QPushButton *btnClose;
  QLabel *Label6;
  SpinEdit *speDataPoint;
  LinkLabel *lblManual;
  LinkLabel *lblUpdate;
  QWidget *Panel1;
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
  LogHighlighter *AppLogHighlighter = nullptr; // attached while cbHighLight is checked

  // --- Timers ---
  QTimer *TimerDiashow;

  // --- Menus (MainMenu1 is the window's menu bar) ---
  QMenu *mnMainFile, *mnMainTools, *mnMainHelp;
  QAction *mnSelDirLog, *mnExploreLog, *mnSelDirRec, *mnExploreRec, *mnSensorPX4, *mnConvert, *mnArchive,
      *mnClose;
  QAction *mnMainScreenshot, *mnMainScanRec, *mnMainDel, *mnMainStart, *mnMainStop, *mnCut, *mnCleanCSV,
      *mnSplit, *mnMAVlist, *mnHexdump;
  QAction *mnManual, *mnHomepage, *mnDownload, *mnInfo;
  QMenu *PopupMenuTab, *PopupMenuHist, *PopupMenuProfile, *PopUpMenuFlights;
  QAction *mnGoogleMap, *mnOSM, *mnCopyTab, *mnAnalyseTab, *mnGoToTab, *mnGoToErr, *mnDelTab, *mnStartTab,
      *mnStopTab, *mnCutTab;
  QAction *mnCopyHist, *mnSaveAsHist, *mnCursorEin, *mnGoTable, *mnDelHist;
  QAction *mnSaveAsQuick, *mnResetProfile, *mnSlideshow;
  QMenu *mnProfiles;
  QAction *mnReload, *mnFlDel;

  // --- Frame commands ---
  void AppLogTimeStamp(const QString &text);
  void StatusToClipboard();
  // PNG of the window as drawn, written atomically; false (and reported) when it failed.
  bool ScreenToBild(const QString &fileName);
  bool saveAppLog(const QString &fileName);
  void btnSaveApplogClick();
  void btnDelAppLogClick();
  void btnScreenshotClick();
  void mnInfoClick();
  void mnCopyTabClick();
  // The selected cells of the details table, or all of them, to the clipboard.
  void copyDetailsCells(bool wholeTable);
  QString proposedLogName() const;
  QString proposedScreenshotName() const;
  // The folder a save dialog proposes its file in: the log folder beside the flights, else the folder
  // of the file opened last, else the home folder.
  QString saveFolder() const;
  void setHighlighterAttached(bool on);
  void EnableMultiSelect();
  void DoForm2Show(int width);
  static void PlaceSpeedButton(QWidget *button, QWidget *combo);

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
  void ResetSensorEnv();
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
  void SelDirSet();
  void SelDirProt();
  // Files or folders dropped on the window: the first one is opened like the command-line argument.
  void FormDropFiles(const QStringList &paths);
  // Shows the selected flight: the MAVLink displays for types 11 and 12, else Anzeige.
  void showSelectedFlight();
  // The overview's current row becomes the selected flight's row; the overview is not scrolled.
  void markSelectedFlightInOverview();
  // A folder without flights: the overview and the details table of the folder before are emptied.
  void clearFolderTables();
  int btnFlugBuchTag = 0;        // real flights of the open folder
  QString OpenDialog1InitialDir; // start folder of the open dialog: the open folder
  views::OverviewModel *overviewModel = nullptr;
  FrozenColumn *overviewKeys = nullptr; // the overview's key column, kept on screen
  // The overview shows a new table, scrolled to its left edge; the one before goes.
  void setOverviewModel(views::OverviewModel *model);
  // Injectable for tests: the folder dialog (title, start folder) -> chosen folder or empty, and the
  // desktop's file browser.
  std::function<QString(const QString &, const QString &)> selectDirectoryDialog;
  std::function<void(const QString &)> openInFileBrowser;
  bool openingFolder_ = false; // SelDirAct runs (it lets pending events run once)
  bool folderTyped_ = false;   // the folder opening was typed: the folder box keeps the text as typed
  Qt::SortOrder overviewSortOrder_ =
      Qt::AscendingOrder; // toggled by every header click (the first one sorts descending)

  // Injectable for tests: a question to confirm (title, text) -> true for yes.
  std::function<bool(const QString &, const QString &)> confirmDialog;

  // No longer read: a drop on the quick charts' edits asks the desktop where it was dragged from.
  std::function<QObject *(const QDropEvent &)> dropSource;

  // --- Manual, home page, download and version check (tform1_links.cpp) ---
  bool OpenManual();
  QString OpenDownload();
  void CheckVersion();
  // The local manual: in the application's folder, or in manualFolder when that is set (tests set it
  // before they open a window).
  static QString localManualPath();
  static inline QString manualFolder;
  // Injectable for tests: opens a web address or a local document (true when it opened), shows an
  // information box. The web server's base address and the version check's time limit are settings.
  std::function<bool(const QUrl &)> openUrl;
  // Opens the address; without a browser or file manager to open it, the address (a local file as
  // its path) goes to status panel 5, where a double click copies it, and to the log. True when it
  // opened.
  bool openOrShowUrl(const QUrl &url);
  std::function<void(const QString &)> showInformation;
  QString webServer;
  int versionTimeoutMs = 10000;

  // --- The open dialog: its last choice (the hex dump's file, a save dialog's folder) ---
  QString OpenDialog1FileName;
  // Injectable for tests: the open dialog (title, start folder, filter) -> chosen file or empty.
  std::function<QString(const QString &, const QString &, const QString &)> openFileDialog;

  // Injectable for tests: opens a file with the desktop's default program.
  std::function<void(const QString &)> openDocument;

  // The settings file of this program in the home folder.
  static QString settingsFileName();
  // The settings as the controls show them now; every snapshot of the readers and writers is
  // taken from it.
  const model::UserSettings &settings() const;

  // Injectable for tests: the clock, the random source and the file dialog of the save commands
  // (title, proposed name, filter) -> chosen name or empty when cancelled.
  std::unique_ptr<model::Clock> clock;
  std::unique_ptr<model::RandomSource> random;
  std::function<QString(const QString &, const QString &, const QString &)> saveFileDialog;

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
  void buildShell();
  void buildTopArea();
  void buildMenus();
  void connectFrame();
  void connectSettingsHandlers();
  void connectFolder();
  void connectLinks();
  void connectMaintenance();
  void FormCreate();
  void setCaptions();
  void updateFromRestoredSettings();
  void FormShow();
  void openFirstFolder();
  void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);

  // Flight display helpers.
  void connectDisplay();
  void AnzeigeFamily(const flightlog::LogFamily &family);
  void showMavlinkFlight(bool mantisQ);
  void clearFirmwareColumn();
  int pageChosenByUser_ = -1;
  bool flightKeyDown_ = false;
  bool pageKeyDown_ = false;

  SensorPlusView *sensorPlus_ = nullptr;
  MavlinkTools *mavlinkTools_ = nullptr;
  FirmwareTable *firmwareTable_ = nullptr;
  ConvertCommand *convertCommand_ = nullptr;
  // The folder opened last; replaced whole by the next opening.
  FolderState folder_;
  void exploreFolder(const QString &folder);

  std::unique_ptr<Desktop> desktop_;
  QStringList arguments_;
  QSet<int> keysPressedHere_; // keys whose press this window received and whose release is due
  std::unique_ptr<SettingsStore> settings_;
};

} // namespace skalorin::app
