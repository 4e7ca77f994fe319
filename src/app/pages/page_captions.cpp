#include "app/pages/page_captions.h"

#include "app/pages/applog_page.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/link_label.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "app/widgets/track_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

// Captions and hints set at creation, all from the string table.
namespace skalorin::app {

namespace {

template <class W> void caption(W *w, const QString &text, const QString &hint = QString()) {
  w->setText(text);
  if (!hint.isEmpty())
    w->setToolTip(hint);
}

void title(QGroupBox *box, const QString &text, const QString &hint = QString()) {
  box->setTitle(text);
  if (!hint.isEmpty())
    box->setToolTip(hint);
}

void page(QTabWidget *pages, QWidget *tab, const QString &text, const QString &hint = QString()) {
  pages->setTabText(pages->indexOf(tab), text);
  if (!hint.isEmpty())
    pages->setTabToolTip(pages->indexOf(tab), hint);
}

void hint(std::initializer_list<QWidget *> widgets, const QString &text) {
  for (QWidget *w : widgets)
    w->setToolTip(text);
}

} // namespace

void SetCaptions(OverviewPage &page) {
  page.gridOverview->setToolTip(RSPC1TAB1);
}

void SetCaptions(DetailsPage &page) {
  page.gridDetails->setToolTip(HNTGRID1);
}

void SetCaptions(ScanPage &n) {
  caption(n.btnFlugBuch, CAPNACHWEIS);
  caption(n.btnScanErr, CAPSCAN);
  hint({n.sbtnScanDir, n.cbxScanDir}, CAPSELPROT);
  n.ProgressBarScan->setToolTip(HNTPROGRBAR1);
  title(n.rgCSVtext, CAPRADIOGROUP2 + QLatin1Char(' ') + CAPNACHWEIS, HNTRADIOGROUP8);
  title(n.rgErrType, CAPPROB);
  caption(n.cbSimu, CAPCHECKBOX6, HNTCHECKBOX6);
  title(n.GroupBox10, CAPGROUPBOX10, HNTGROUPBOX10);
  title(n.GroupBox6, CAPPROBSCAN, HNTPROB);
  n.gridScanResult->setToolTip(RSRESULT);
}

void SetCaptions(ConvertPage &c) {
  caption(c.ColorButton1, CAPCOLORBUTTON1, HNTCOLORBTN1);
  hint({c.speLinePath, c.Label1}, HNTLABEL1);
  c.Label1->setText(CAPLABEL1);
  hint({c.tbrSaturation, c.lblSaturation}, HNTTRACKBAR1);
  hint({c.tbrDistWP, c.lblDistWP}, HNTTRACKBAR2);
  c.lblDistWP->setText(CAPLABEL12);
  title(c.rgOutFormat, CAPRADIOGROUP2 + QLatin1Char(' ') + CAPBITBTN2, HNTRADIOGROUP2);
  title(c.rgAltitudeType, CAPGROUPBOX5, HNTGROUPBOX5);
  caption(c.cbDashw, CAPCHECKBOX3, HNTCHECKBOX3);
  caption(c.cbPilot, CAPCHECKBOX7, HNTCHECKBOX7);
  caption(c.cbSensorKML, CAPCHECKBOX10, HNTCHECKBOX10);
  c.cbExtrude->setToolTip(HNTCHECKBOX11);
  title(c.GroupBox2, CAPGROUPBOX2);
}

void SetCaptions(DataPage &d) {
  caption(d.btnDefaultProfile, CAPBITBTN12, HNTBITBTN12);
  caption(d.btnCut, CAPBITBTN14, HNTBITBTN14);
  caption(d.btnSplit, CAPSPLIT1, HNTSPLIT);
  caption(d.btnCombineLogs, CAPCOMBINELOGS, HNTCOMBINELOGS);
  caption(d.btnDeleteLn, CAPDELETELN, HNTDELETELN);
  d.edDeleteLn->setToolTip(HNTDELETEED);
  d.LabeledEdit1->editLabel->setText(CAPTOPDIA);
  d.LabeledEdit2->editLabel->setText(CAPMIDDLEDIA);
  d.LabeledEdit3->editLabel->setText(CAPBOTTOMDIA);
  d.lblNumPoints->setText(CAPLABEL5);
  caption(d.lblBegin, CAPLABEL13, CAPLABEL13);
  caption(d.lblEnde, CAPLABEL14, CAPLABEL14);
  caption(d.lblDuration, RSDAUER, RSDAUER);
  title(d.rgSpeedUnit, CAPRADIOGROUP3);
  caption(d.cbMAVasCSV, CAPCHECKBOX8, HNTCHECKBOX8);
  title(d.GroupBox3, RSPC1TAB2);
  title(d.GroupBox4, CAPANALYSE, HNTGROUPBOX4 + CAPANALYSE);
  title(d.gbCut, CAPBITBTN14);
}

void SetCaptions(CommonPage &m) {
  hint({m.speItems, m.Label10}, HNTITEMS);
  m.Label10->setText(CAPITEMS);
  hint({m.speBaseLoad, m.lblBaseLoad}, HNTBASELOAD);
  m.lblBaseLoad->setText(CAPBASELOAD);
  m.Label11->setText(CAPSTK);
  m.Label17->setText(CAPPROZ);
  m.lblGitHub->setText(CAPGITHUB);
  title(m.rgTimeType, CAPDIRSUFFIX + QLatin1Char(' ') + CAPBITBTN3, HNTDIRSUFFIX);
  title(m.rgVoltRule, CAPVRULE, HNTVRULE);
  title(m.rgBlockSize, CAPBLOCKSIZE, HNTBLOCKSIZE);
  caption(m.cbCleanHplus, CAPCHECKBOX9, HNTCHECKBOX9);
  caption(m.cbCap, CBCAPCAPTION, CBCAPHINT);
  caption(m.cbThunder, CAPTHUNDER, HNTTHUNDER);
  title(m.gbBatt, CAPGBBATT, HNTGBBATT);
  title(m.gbStkProz, CAPSTKPROZ, HNTSTKPROZ);
  title(m.gbDiverse, CAPDIVERSE);
  m.gridFirmware->setToolTip(HNTSTRINGGRID4);
}

void SetCaptions(AppLogPage &a) {
  caption(a.btnSaveApplog, QStringLiteral("&") + RSSAVE, HNTBITBTN27);
  caption(a.btnDelAppLog, QStringLiteral("&") + CAPDEL, HNTDEL);
  caption(a.btnShowHex, QStringLiteral("&") + CAPHEXDUMP, HNTHEXDUMP);
  a.speBlockNum->setToolTip(HNTBLOCKNUM);
  caption(a.cbReduced, CAPREDUCED, HNTREDUCED);
  caption(a.cbHighLight, CAPHIGHLIGHT, HNTHIGHLIGHT);
}

void SetCaptions(TForm1 &f) {
  SetCaptions(*f.tabOverview);
  SetCaptions(*f.tabDetails);
  SetCaptions(*f.tabScan);
  SetCaptions(*f.tabConvert);
  SetCaptions(*f.tabData);
  SetCaptions(*f.tabCommon);
  SetCaptions(*f.tabAppLog);

  // Top area and the list of flights.
  caption(f.btnClose, CAPBITBTN1, HNTBITBTN1);
  caption(f.btnConv, CAPBITBTN2);
  caption(f.btnArchive, CAPBITBTN3);
  caption(f.btnScreenshot, RSSCREENSHOT, HNTBITBTN13);
  f.lbFlights->setToolTip(HNTLISTBOX1);
  hint({f.cbxSearch, f.GroupBox11}, HNTCOMBOBOX9);
  f.cbxText->setToolTip(HNTEDIT1);
  hint({f.speDataPoint, f.Label6}, HNTSPINEDIT3);
  f.Label6->setText(CAPLABEL6);
  f.StatusBar1->setToolTip(HNTSTATUS1);
  f.Label2->setText(CAPLABEL2);
  f.Label3->setText(CAPLABEL3);
  f.lblManual->setText(CAPLABEL7);
  f.lblUpdate->setText(CAPLABEL8);
  title(f.rgQuelle, CAPRADIOGROUP1, HNTRADIOGROUP1);
  title(f.GroupBox11, RSFIND);

  // Page tabs.
  page(f.pcMain, f.tabOverview, RSPC1TAB1);
  page(f.pcMain, f.tabHdia, RSPC1TAB2);
  page(f.pcMain, f.tabDetails, RSPC1TAB3);
  page(f.pcMain, f.tabSettings, RSPC1TAB4);
  page(f.pcMain, f.tabScan, CAPSCAN, HNTSCAN);
  page(f.pcMain, f.tabAnalyze3, CAPANALYSE);
  page(f.pcMain, f.tabAppLog, CAPTABAPPLOG, CAPTABAPPLOG);
  page(f.pcSettings3, f.tabConvert, CAPTABSHEET9, CAPTABSHEET9);
  page(f.pcSettings3, f.tabData, CAPTABSHEET10, CAPTABSHEET10);
  page(f.pcSettings3, f.tabCommon, CAPTABSHEET12, CAPTABSHEET12);
  f.pcSettings3->setToolTip(RSPC1TAB4);

  // Menu items.
  f.mnGoogleMap->setText(RSTOGMAPS);
  f.mnOSM->setText(RSTOOSM);
  f.mnCopyHist->setText(RSTOCLIPBOARD);
  f.mnSaveAsHist->setText(RSHDIASAVE);
  caption(f.mnCursorEin, CAPCROSSHAIRON, HNTCROSSHAIR);
  f.mnGoToTab->setText(CAPGOTOZNR);
  f.mnAnalyseTab->setText(CAPTABSHEET10);
  f.mnGoToErr->setText(CAPMENUITEM7);
  f.mnGoTable->setText(CAPMENUITEM8);
  for (QAction *item : {f.mnDelTab, f.mnDelHist, f.mnMainDel})
    item->setText(RSRESETCUTBE);
  for (QAction *item : {f.mnStartTab, f.mnMainStart})
    item->setText(RSSTARTTPUNKT);
  for (QAction *item : {f.mnStopTab, f.mnMainStop})
    item->setText(RSENDTPUNKT);
  for (QAction *item : {f.mnCut, f.mnCutTab})
    item->setText(CAPBITBTN14);
  f.mnMainFile->setTitle(CAPDATEI);
  f.mnConvert->setText(CAPBITBTN2);
  f.mnMainScreenshot->setText(RSSCREENSHOT);
  f.mnMainHelp->setTitle(CAPHELP);
  f.mnManual->setText(CAPLABEL7);
  f.mnInfo->setText(CAPINFO);
  f.mnDownload->setText(CAPLABEL8);
  f.mnArchive->setText(CAPBITBTN3);
  f.mnClose->setText(CAPBITBTN1);
  f.mnExploreLog->setText(CAPOPEN);
  f.mnSelDirLog->setText(CAPSELDIR);
  f.mnMainScanRec->setText(CAPGROUPBOX10);
  f.mnSelDirRec->setText(CAPSELPROT);
  f.mnExploreRec->setText(CAPMI47);
  f.mnCopyTab->setText(RSCOPY);
  f.mnResetProfile->setText(CAPBITBTN12);
  f.mnSaveAsQuick->setText(RSPC1TAB4);
  f.mnSensorPX4->setText(CAPSENSORPLUS);
  f.mnSlideshow->setText(CAPDIASHOW);
  caption(f.mnCleanCSV, CAPCLEANCSV, HNTCLEANCSV);
  caption(f.mnMAVlist, CAPMAVLIST, HNTMAVLIST);
  caption(f.mnFlDel, CAPFLDEL, HNTFLDEL);
  caption(f.mnReload, CAPRELOAD, HNTRELOAD);
  caption(f.mnSplit, CAPSPLIT, HNTSPLIT);
  caption(f.mnHexdump, CAPHEXDUMP, HNTHEXDUMP);
}

} // namespace skalorin::app
