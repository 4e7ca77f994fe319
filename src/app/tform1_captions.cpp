#include "app/pages/applog_page.h"
#include "app/pages/caption_setters.h"
#include "app/pages/hdia_page.h"
#include "app/pages/page_captions.h"
#include "app/pages/quick_page.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/link_label.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

// The frame's captions and hints (top area, page tabs, menus), set at creation from the string table;
// each page's own are set by its function in pages/page_captions.cpp.
namespace skalorin::app {

namespace {

using captions::caption;
using captions::hint;
using captions::title;

void page(QTabWidget *pages, QWidget *tab, const QString &text, const QString &hint = QString()) {
  pages->setTabText(pages->indexOf(tab), text);
  if (!hint.isEmpty())
    pages->setTabToolTip(pages->indexOf(tab), hint);
}

} // namespace

void TForm1::setCaptions() {
  SetCaptions(*tabOverview);
  SetCaptions(*tabDetails);
  SetCaptions(*tabScan);
  SetCaptions(*tabConvert);
  SetCaptions(*tabData);
  SetCaptions(*tabCommon);
  SetCaptions(*tabAppLog);

  // Top area and the list of flights.
  caption(btnClose, CAPBITBTN1, HNTBITBTN1);
  caption(btnConv, CAPBITBTN2);
  caption(btnArchive, CAPBITBTN3);
  caption(btnScreenshot, RSSCREENSHOT, HNTBITBTN13);
  lbFlights->setToolTip(HNTLISTBOX1);
  hint({cbxSearch, GroupBox11}, HNTCOMBOBOX9);
  cbxText->setToolTip(HNTEDIT1);
  hint({speDataPoint, Label6}, HNTSPINEDIT3);
  Label6->setText(CAPLABEL6);
  StatusBar1->setToolTip(HNTSTATUS1);
  Label2->setText(CAPLABEL2);
  Label3->setText(CAPLABEL3);
  lblManual->setText(CAPLABEL7);
  lblUpdate->setText(CAPLABEL8);
  title(rgQuelle, CAPRADIOGROUP1, HNTRADIOGROUP1);
  title(GroupBox11, RSFIND);

  // Page tabs.
  page(pcMain, tabOverview, RSPC1TAB1);
  page(pcMain, tabHdia, RSPC1TAB2);
  page(pcMain, tabDetails, RSPC1TAB3);
  page(pcMain, tabSettings, RSPC1TAB4);
  page(pcMain, tabScan, CAPSCAN, HNTSCAN);
  page(pcMain, tabAnalyze3, CAPANALYSE);
  page(pcMain, tabAppLog, CAPTABAPPLOG, CAPTABAPPLOG);
  page(pcSettings3, tabConvert, CAPTABSHEET9, CAPTABSHEET9);
  page(pcSettings3, tabData, CAPTABSHEET10, CAPTABSHEET10);
  page(pcSettings3, tabCommon, CAPTABSHEET12, CAPTABSHEET12);
  pcSettings3->setToolTip(RSPC1TAB4);

  // Menu items.
  mnGoogleMap->setText(RSTOGMAPS);
  mnOSM->setText(RSTOOSM);
  mnCopyHist->setText(RSTOCLIPBOARD);
  mnSaveAsHist->setText(RSHDIASAVE);
  caption(mnCursorEin, CAPCROSSHAIRON, HNTCROSSHAIR);
  mnGoToTab->setText(CAPGOTOZNR);
  mnAnalyseTab->setText(CAPTABSHEET10);
  mnGoToErr->setText(CAPMENUITEM7);
  mnGoTable->setText(CAPMENUITEM8);
  for (QAction *item : {mnDelTab, mnDelHist, mnMainDel})
    item->setText(RSRESETCUTBE);
  for (QAction *item : {mnStartTab, mnMainStart})
    item->setText(RSSTARTTPUNKT);
  for (QAction *item : {mnStopTab, mnMainStop})
    item->setText(RSENDTPUNKT);
  for (QAction *item : {mnCut, mnCutTab})
    item->setText(CAPBITBTN14);
  mnMainFile->setTitle(CAPDATEI);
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
