#include "app/pages/applog_page.h"
#include "app/pages/hdia_page.h"
#include "app/pages/quick_page.h"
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

void TForm1::setCaptions() {
  ConvertPage *c = tabConvert;
  DataPage *d = tabData;
  CommonPage *m = tabCommon;
  ScanPage *n = tabScan;
  AppLogPage *a = tabAppLog;

  // Buttons.
  caption(btnClose, CAPBITBTN1, HNTBITBTN1);
  caption(btnConv, CAPBITBTN2);
  caption(btnArchive, CAPBITBTN3);
  caption(d->btnDefaultProfile, CAPBITBTN12, HNTBITBTN12);
  caption(btnScreenshot, RSSCREENSHOT, HNTBITBTN13);
  caption(d->btnCut, CAPBITBTN14, HNTBITBTN14);
  caption(d->btnSplit, CAPSPLIT1, HNTSPLIT);
  caption(n->btnFlugBuch, CAPNACHWEIS);
  caption(d->btnCombineLogs, CAPCOMBINELOGS, HNTCOMBINELOGS);
  caption(n->btnScanErr, CAPSCAN);
  caption(a->btnSaveApplog, QStringLiteral("&") + RSSAVE, HNTBITBTN27);
  caption(a->btnDelAppLog, QStringLiteral("&") + CAPDEL, HNTDEL);
  caption(a->btnShowHex, QStringLiteral("&") + CAPHEXDUMP, HNTHEXDUMP);
  caption(d->btnDeleteLn, CAPDELETELN, HNTDELETELN);
  caption(c->ColorButton1, CAPCOLORBUTTON1, HNTCOLORBTN1);

  // Lists and edits.
  lbFlights->setToolTip(HNTLISTBOX1);
  hint({n->sbtnScanDir, n->cbxScanDir}, CAPSELPROT);
  hint({cbxSearch, GroupBox11}, HNTCOMBOBOX9);
  cbxText->setToolTip(HNTEDIT1);
  d->edDeleteLn->setToolTip(HNTDELETEED);
  hint({m->speItems, m->Label10}, HNTITEMS);
  m->Label10->setText(CAPITEMS);
  a->speBlockNum->setToolTip(HNTBLOCKNUM);
  hint({speDataPoint, Label6}, HNTSPINEDIT3);
  Label6->setText(CAPLABEL6);
  hint({c->speLinePath, c->Label1}, HNTLABEL1);
  c->Label1->setText(CAPLABEL1);
  hint({m->speBaseLoad, m->lblBaseLoad}, HNTBASELOAD);
  m->lblBaseLoad->setText(CAPBASELOAD);
  hint({c->tbrSaturation, c->lblSaturation}, HNTTRACKBAR1);
  hint({c->tbrDistWP, c->lblDistWP}, HNTTRACKBAR2);
  c->lblDistWP->setText(CAPLABEL12);
  d->LabeledEdit1->editLabel->setText(CAPTOPDIA);
  d->LabeledEdit2->editLabel->setText(CAPMIDDLEDIA);
  d->LabeledEdit3->editLabel->setText(CAPBOTTOMDIA);
  StatusBar1->setToolTip(HNTSTATUS1);
  n->ProgressBarScan->setToolTip(HNTPROGRBAR1);

  // Labels.
  Label2->setText(CAPLABEL2);
  Label3->setText(CAPLABEL3);
  d->lblNumPoints->setText(CAPLABEL5);
  lblManual->setText(CAPLABEL7);
  lblUpdate->setText(CAPLABEL8);
  caption(d->lblBegin, CAPLABEL13, CAPLABEL13);
  caption(d->lblEnde, CAPLABEL14, CAPLABEL14);
  caption(d->lblDuration, RSDAUER, RSDAUER);
  m->Label11->setText(CAPSTK);
  m->Label17->setText(CAPPROZ);
  m->lblGitHub->setText(CAPGITHUB);

  // Radio groups.
  title(rgQuelle, CAPRADIOGROUP1, HNTRADIOGROUP1);
  title(c->rgOutFormat, CAPRADIOGROUP2 + QLatin1Char(' ') + CAPBITBTN2, HNTRADIOGROUP2);
  title(d->rgSpeedUnit, CAPRADIOGROUP3);
  title(m->rgTimeType, CAPDIRSUFFIX + QLatin1Char(' ') + CAPBITBTN3, HNTDIRSUFFIX);
  title(c->rgAltitudeType, CAPGROUPBOX5, HNTGROUPBOX5);
  title(n->rgCSVtext, CAPRADIOGROUP2 + QLatin1Char(' ') + CAPNACHWEIS, HNTRADIOGROUP8);
  title(m->rgVoltRule, CAPVRULE, HNTVRULE);
  title(m->rgBlockSize, CAPBLOCKSIZE, HNTBLOCKSIZE);
  title(n->rgErrType, CAPPROB);

  // Check boxes.
  caption(c->cbDashw, CAPCHECKBOX3, HNTCHECKBOX3);
  caption(n->cbSimu, CAPCHECKBOX6, HNTCHECKBOX6);
  caption(c->cbPilot, CAPCHECKBOX7, HNTCHECKBOX7);
  caption(d->cbMAVasCSV, CAPCHECKBOX8, HNTCHECKBOX8);
  caption(m->cbCleanHplus, CAPCHECKBOX9, HNTCHECKBOX9);
  caption(c->cbSensorKML, CAPCHECKBOX10, HNTCHECKBOX10);
  c->cbExtrude->setToolTip(HNTCHECKBOX11);
  caption(m->cbCap, CBCAPCAPTION, CBCAPHINT);
  caption(a->cbReduced, CAPREDUCED, HNTREDUCED);
  caption(m->cbThunder, CAPTHUNDER, HNTTHUNDER);
  caption(a->cbHighLight, CAPHIGHLIGHT, HNTHIGHLIGHT);

  // Group boxes and pages.
  title(c->GroupBox2, CAPGROUPBOX2);
  title(d->GroupBox3, RSPC1TAB2);
  title(d->GroupBox4, CAPANALYSE, HNTGROUPBOX4 + CAPANALYSE);
  title(n->GroupBox10, CAPGROUPBOX10, HNTGROUPBOX10);
  title(GroupBox11, RSFIND);
  title(n->GroupBox6, CAPPROBSCAN, HNTPROB);
  title(m->gbBatt, CAPGBBATT, HNTGBBATT);
  title(m->gbStkProz, CAPSTKPROZ, HNTSTKPROZ);
  title(m->gbDiverse, CAPDIVERSE);
  title(d->gbCut, CAPBITBTN14);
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

  // Tables.
  tabDetails->gridDetails->setToolTip(HNTGRID1);
  tabOverview->gridOverview->setToolTip(RSPC1TAB1);
  m->gridFirmware->setToolTip(HNTSTRINGGRID4);
  n->gridScanResult->setToolTip(RSRESULT);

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
