/*
 * Fills in the visible texts of an already built window in one pass, handing the pages' inner
 * controls to their SetCaptions overloads and then setting the top area, the tabs of both page
 * controls and the menus.
 */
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

// Looks the tab up by its widget, so the captions don't depend on the order of the tabs. The tab
// must sit in the page control passed: otherwise indexOf gives -1 and Qt changes nothing. An empty
// hint leaves the tab's tooltip as it was.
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

  setTopAreaCaptions();
  StatusBar1->setToolTip(HNTSTATUS1);

  // Page tabs.
  page(pcMain, tabOverview, RSPC1TAB1);
  page(pcMain, tabHdia, RSPC1TAB2);
  page(pcMain, tabDetails, RSPC1TAB3);
  page(pcMain, tabSettings, RSPC1TAB4);
  page(pcMain, tabScan, CAPSCAN, HNTSCAN);
  page(pcMain, tabAnalyze3, CAPANALYSE);
  page(pcMain, tabAppLog, CAPTABAPPLOG, CAPTABAPPLOG);
  // These three tabs belong to the inner page control. proposedScreenshotName reads the tab texts
  // back, so changing one here also changes the file name offered for a screenshot.
  page(pcSettings3, tabConvert, CAPTABSHEET9, CAPTABSHEET9);
  page(pcSettings3, tabData, CAPTABSHEET10, CAPTABSHEET10);
  page(pcSettings3, tabCommon, CAPTABSHEET12, CAPTABSHEET12);
  pcSettings3->setToolTip(RSPC1TAB4);

  setMenuCaptions();
}

} // namespace skalorin::app
