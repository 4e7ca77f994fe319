#pragma once

class QAction;
class QMainWindow;
class QMenu;

namespace skalorin::app {

// The main window's menu bar and its four pop-up menus (the details table's, the height chart's,
// the quick charts' and the flight list's). The window is built with them: the items the pages
// serve are public, the frame's own items only the window uses.
class MainMenus {
public:
  QAction *mnSelDirLog, *mnExploreLog, *mnSelDirRec, *mnExploreRec, *mnSensorPX4, *mnConvert, *mnArchive;
  QAction *mnMainScanRec, *mnMainDel, *mnMainStart, *mnMainStop, *mnCut, *mnCleanCSV, *mnSplit, *mnMAVlist,
      *mnHexdump;
  QAction *mnManual, *mnHomepage, *mnDownload;
  QMenu *PopupMenuTab;
  QAction *mnGoogleMap, *mnOSM, *mnAnalyseTab, *mnGoToTab, *mnGoToErr, *mnDelTab, *mnStartTab, *mnStopTab,
      *mnCutTab;
  QAction *mnCopyHist, *mnSaveAsHist, *mnCursorEin, *mnGoTable, *mnDelHist;
  QAction *mnSaveAsQuick, *mnResetProfile, *mnSlideshow;
  QMenu *mnProfiles;
  QAction *mnReload, *mnFlDel;

protected:
  MainMenus() = default;
  ~MainMenus() = default;

  // Fills the window's menu bar (MainMenu1) and makes the pop-up menus as the window's children.
  void buildMenus(QMainWindow *window);
  // The items' captions and hints from the string table.
  void setMenuCaptions();

  QMenu *mnMainFile, *mnMainTools, *mnMainHelp;
  QAction *mnClose, *mnMainScreenshot, *mnInfo;
  QMenu *PopupMenuHist, *PopupMenuProfile, *PopUpMenuFlights;
  QAction *mnCopyTab;
};

} // namespace skalorin::app
