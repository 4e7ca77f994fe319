/*
 * Gives the controls of the pages their visible texts and tooltips. There is one overload per
 * page, picked by the page's type, and each touches only the page it is handed. The string
 * constants go through three helpers: one for a control's own text, one for a group's title, and
 * one that puts the same tooltip on several widgets. Widgets are reached through the page's public
 * pointers without a null check, so the page must have made its controls before its overload runs.
 */
#include "app/pages/page_captions.h"

#include "app/pages/applog_page.h"
#include "app/pages/caption_setters.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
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

// Each page's captions and hints, set at creation from the string table.
namespace skalorin::app {

using captions::caption;
using captions::hint;
using captions::title;

void SetCaptions(OverviewPage &page) {
  page.gridOverview->setToolTip(RSPC1TAB1);
}

void SetCaptions(DetailsPage &page) {
  page.gridDetails->setToolTip(HNTGRID1);
}

void SetCaptions(ScanPage &n) {
  // CAPNACHWEIS also ends the title of rgCSVtext and heads the second column of the scan result
  // table, so changing the string changes all three places.
  caption(n.btnFlugBuch, CAPNACHWEIS);
  caption(n.btnScanErr, CAPSCAN);
  // The folder button and the folder box share one tooltip, so hovering over either explains the
  // same choice.
  hint({n.sbtnScanDir, n.cbxScanDir}, CAPSELPROT);
  n.ProgressBarScan->setToolTip(HNTPROGRBAR1);
  // The title is joined from two strings with a space between them, so "A" and "B" give "A B"; the
  // last argument is the tooltip.
  title(n.rgCSVtext, CAPRADIOGROUP2 + QLatin1Char(' ') + CAPNACHWEIS, HNTRADIOGROUP8);
  title(n.rgErrType, CAPPROB);
  caption(n.cbSimu, CAPCHECKBOX6, HNTCHECKBOX6);
  title(n.GroupBox10, CAPGROUPBOX10, HNTGROUPBOX10);
  title(n.GroupBox6, CAPPROBSCAN, HNTPROB);
  n.gridScanResult->setToolTip(RSRESULT);
}

void SetCaptions(ConvertPage &c) {
  caption(c.ColorButton1, CAPCOLORBUTTON1, HNTCOLORBTN1);
  // Control and label get the same tooltip. This call carries no visible text, which is why the
  // label's text is set separately.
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
  // The caption goes to the edit's inner label. The edit's own text is the column name that the
  // quick charts read, so setting the caption there would change what is charted.
  d.LabeledEdit1->editLabel->setText(CAPTOPDIA);
  d.LabeledEdit2->editLabel->setText(CAPMIDDLEDIA);
  d.LabeledEdit3->editLabel->setText(CAPBOTTOMDIA);
  d.lblNumPoints->setText(CAPLABEL5);
  // The same string serves as text and as tooltip here and in the next two calls.
  caption(d.lblBegin, CAPLABEL13, CAPLABEL13);
  caption(d.lblEnde, CAPLABEL14, CAPLABEL14);
  caption(d.lblDuration, RSDAUER, RSDAUER);
  title(d.rgSpeedUnit, CAPRADIOGROUP3);
  caption(d.cbMAVasCSV, CAPCHECKBOX8, HNTCHECKBOX8);
  title(d.GroupBox3, RSPC1TAB2);
  // The tooltip is joined without a separator: any space between the two parts has to be in the
  // strings themselves.
  title(d.GroupBox4, CAPANALYSE, HNTGROUPBOX4 + CAPANALYSE);
  // The group has the same caption string as btnCut, so the two change together.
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
  // The leading "&" makes the first letter of the text the button's Alt shortcut in Qt: "Save"
  // becomes "&Save" and answers to Alt+S. It is added here, so the string itself can be used
  // elsewhere without it.
  caption(a.btnSaveApplog, QStringLiteral("&") + RSSAVE, HNTBITBTN27);
  caption(a.btnDelAppLog, QStringLiteral("&") + CAPDEL, HNTDEL);
  caption(a.btnShowHex, QStringLiteral("&") + CAPHEXDUMP, HNTHEXDUMP);
  a.speBlockNum->setToolTip(HNTBLOCKNUM);
  caption(a.cbReduced, CAPREDUCED, HNTREDUCED);
  caption(a.cbHighLight, CAPHIGHLIGHT, HNTHIGHLIGHT);
}

} // namespace skalorin::app
