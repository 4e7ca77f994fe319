/*
 * Creates the window's menus and their actions, then gives them their texts in a second step.
 * buildMenus assigns the action and menu pointers, so it has to run before setMenuCaptions or
 * before anything connects to an action. Actions that appear in two menus, such as mnCut and
 * mnCutTab, are separate objects: they share a caption, but enabling or connecting one does
 * nothing for the other. The order of the calls in buildMenus is the order the user sees.
 */
#include "app/main_menus.h"

#include "app/pages/caption_setters.h"
#include "app/strings.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// The main menu and the four pop-up menus. Captions come from setMenuCaptions; only the items whose
// captions are not set there get them here.
namespace skalorin::app {

namespace {

QMenu *newMenu(const QString &name, QWidget *parent) {
  auto *menu = new QMenu(parent);
  menu->setObjectName(name);
  // Qt does not show the tool tips of menu items by default; without this, the hints given to the
  // actions would not appear.
  menu->setToolTipsVisible(true);
  return menu;
}

// Adds an action with an empty text at the end of the menu, which owns it. The name becomes the
// object name only and is not shown; `enabled` is just the starting state.
QAction *item(QMenu *menu, const char *name, bool enabled = true) {
  QAction *action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  action->setEnabled(enabled);
  return action;
}

} // namespace

// Meant to run once: the window returns the same menu bar each time, so a second call would add
// the three main menus again and point the members at the new set.
void MainMenus::buildMenus(QMainWindow *window) {
  QMenuBar *MainMenu1 = window->menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  mnMainFile = newMenu(QStringLiteral("mnMainFile"), window);
  mnSelDirLog = item(mnMainFile, "mnSelDirLog");
  mnExploreLog = item(mnMainFile, "mnExploreLog");
  mnMainFile->addSeparator();
  mnSelDirRec = item(mnMainFile, "mnSelDirRec");
  mnExploreRec = item(mnMainFile, "mnExploreRec");
  mnMainFile->addSeparator();
  mnSensorPX4 = item(mnMainFile, "mnSensorPX4");
  mnMainFile->addSeparator();
  // Items passed `false`, here and below, start greyed out, and this class does not enable them
  // later.
  mnConvert = item(mnMainFile, "mnConvert", false);
  mnArchive = item(mnMainFile, "mnArchive");
  mnMainFile->addSeparator();
  mnClose = item(mnMainFile, "mnClose");
  MainMenu1->addMenu(mnMainFile);

  mnMainTools = newMenu(QStringLiteral("mnMainTools"), window);
  mnMainTools->setTitle(CAPTOOLS);
  mnMainScreenshot = item(mnMainTools, "mnMainScreenshot");
  mnMainScanRec = item(mnMainTools, "mnMainScanRec");
  mnMainTools->addSeparator();
  mnMainDel = item(mnMainTools, "mnMainDel");
  mnMainStart = item(mnMainTools, "mnMainStart", false);
  mnMainStop = item(mnMainTools, "mnMainStop", false);
  mnCut = item(mnMainTools, "mnCut", false);
  mnMainTools->addSeparator();
  mnCleanCSV = item(mnMainTools, "mnCleanCSV");
  mnSplit = item(mnMainTools, "mnSplit");
  mnMAVlist = item(mnMainTools, "mnMAVlist");
  mnHexdump = item(mnMainTools, "mnHexdump");
  MainMenu1->addMenu(mnMainTools);

  mnMainHelp = newMenu(QStringLiteral("mnMainHelp"), window);
  mnManual = item(mnMainHelp, "mnManual");
  mnHomepage = item(mnMainHelp, "mnHomepage");
  mnHomepage->setText(CAPHOMEPAGE);
  mnDownload = item(mnMainHelp, "mnDownload");
  mnMainHelp->addSeparator();
  mnInfo = item(mnMainHelp, "mnInfo");
  MainMenu1->addMenu(mnMainHelp);

  // This menu and the three after it are not added to the menu bar. They are children of the
  // window and appear only when something pops them up.
  PopupMenuTab = newMenu(QStringLiteral("PopupMenuTab"), window);
  mnGoogleMap = item(PopupMenuTab, "mnGoogleMap");
  mnOSM = item(PopupMenuTab, "mnOSM");
  PopupMenuTab->addSeparator();
  mnCopyTab = item(PopupMenuTab, "mnCopyTab");
  mnAnalyseTab = item(PopupMenuTab, "mnAnalyseTab");
  mnGoToTab = item(PopupMenuTab, "mnGoToTab");
  mnGoToErr = item(PopupMenuTab, "mnGoToErr", false);
  PopupMenuTab->addSeparator();
  mnDelTab = item(PopupMenuTab, "mnDelTab");
  mnStartTab = item(PopupMenuTab, "mnStartTab");
  mnStopTab = item(PopupMenuTab, "mnStopTab");
  mnCutTab = item(PopupMenuTab, "mnCutTab", false);

  PopupMenuHist = newMenu(QStringLiteral("PopupMenuHist"), window);
  mnCopyHist = item(PopupMenuHist, "mnCopyHist");
  mnSaveAsHist = item(PopupMenuHist, "mnSaveAsHist");
  PopupMenuHist->addSeparator();
  mnCursorEin = item(PopupMenuHist, "mnCursorEin");
  mnGoTable = item(PopupMenuHist, "mnGoTable");
  PopupMenuHist->addSeparator();
  mnDelHist = item(PopupMenuHist, "mnDelHist");

  PopupMenuProfile = newMenu(QStringLiteral("PopupMenuProfile"), window);
  mnSaveAsQuick = item(PopupMenuProfile, "mnSaveAsQuick");
  mnResetProfile = item(PopupMenuProfile, "mnResetProfile");
  // A submenu: its parent is the profile menu, not the window, and addMenu below places it between
  // mnResetProfile and mnSlideshow. While it is disabled, its entries cannot be reached.
  mnProfiles = newMenu(QStringLiteral("mnProfiles"), PopupMenuProfile);
  mnProfiles->setTitle(CAPPROFILES);
  mnProfiles->setEnabled(false);
  // Starts at 1, so entry 0 of the list gets no action. Four entries give mnProfile1 to
  // mnProfile3, each numbered by its index in the list; a list with one entry or none leaves the
  // submenu empty.
  for (int i = 1; i < ITEMSPROFILES.size(); ++i)
    mnProfiles->addAction(ITEMSPROFILES[i])->setObjectName(QStringLiteral("mnProfile%1").arg(i));
  PopupMenuProfile->addMenu(mnProfiles);
  mnSlideshow = item(PopupMenuProfile, "mnSlideshow");

  PopUpMenuFlights = newMenu(QStringLiteral("PopUpMenuFlights"), window);
  mnReload = item(PopUpMenuFlights, "mnReload");
  mnFlDel = item(PopUpMenuFlights, "mnFlDel");
}

// Only sets texts and hints, so it can run again to replace them. The titles of mnMainTools and
// mnProfiles and the text of mnHomepage come from buildMenus and stay as they were.
void MainMenus::setMenuCaptions() {
  using captions::caption;
  mnGoogleMap->setText(RSTOGMAPS);
  mnOSM->setText(RSTOOSM);
  mnCopyHist->setText(RSTOCLIPBOARD);
  mnSaveAsHist->setText(RSHDIASAVE);
  caption(mnCursorEin, CAPCROSSHAIRON, HNTCROSSHAIR);
  mnGoToTab->setText(CAPGOTOZNR);
  mnAnalyseTab->setText(CAPTABSHEET10);
  mnGoToErr->setText(CAPMENUITEM7);
  mnGoTable->setText(CAPMENUITEM8);
  // In these loops the variable `item` hides the helper function of that name, so no action can be
  // made with it inside them. Each loop gives one caption to the entries that stand for the same
  // command in different menus.
  for (QAction *item : {mnDelTab, mnDelHist, mnMainDel})
    item->setText(RSRESETCUTBE);
  for (QAction *item : {mnStartTab, mnMainStart})
    item->setText(RSSTARTTPUNKT);
  for (QAction *item : {mnStopTab, mnMainStop})
    item->setText(RSENDTPUNKT);
  for (QAction *item : {mnCut, mnCutTab})
    item->setText(CAPBITBTN14);
  mnMainFile->setTitle(CAPDATEI);
  // The same string labels btnConv in the frame. The screenshot, manual, download, archive and
  // close items also share theirs with a frame control, so editing one of these strings changes
  // both places.
  mnConvert->setText(CAPBITBTN2);
  mnMainScreenshot->setText(RSSCREENSHOT);
  mnMainHelp->setTitle(CAPHELP);
  mnManual->setText(CAPLABEL7);
  mnInfo->setText(CAPINFO);
  mnDownload->setText(CAPLABEL8);
  mnArchive->setText(CAPBITBTN3);
  mnClose->setText(CAPBITBTN1);
  mnExploreLog->setText(CAPOPEN);
  mnSelDirLog->setText(CAPSELDIR);
  mnMainScanRec->setText(CAPGROUPBOX10);
  mnSelDirRec->setText(CAPSELPROT);
  mnExploreRec->setText(CAPMI47);
  mnCopyTab->setText(RSCOPY);
  mnResetProfile->setText(CAPBITBTN12);
  mnSaveAsQuick->setText(RSPC1TAB4);
  mnSensorPX4->setText(CAPSENSORPLUS);
  mnSlideshow->setText(CAPDIASHOW);
  caption(mnCleanCSV, CAPCLEANCSV, HNTCLEANCSV);
  caption(mnMAVlist, CAPMAVLIST, HNTMAVLIST);
  caption(mnFlDel, CAPFLDEL, HNTFLDEL);
  caption(mnReload, CAPRELOAD, HNTRELOAD);
  caption(mnSplit, CAPSPLIT, HNTSPLIT);
  caption(mnHexdump, CAPHEXDUMP, HNTHEXDUMP);
}

} // namespace skalorin::app
