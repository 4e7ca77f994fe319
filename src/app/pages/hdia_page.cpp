// The height chart page's wiring: its chart's mouse and cursor, its menu items, its keys, and the
// chart copied or saved as a picture.
#include "app/pages/hdia_page.h"

#include "app/pages/details_page.h"

#include "app/desktop.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/spin_edit.h"
#include "model/sk_common.h"
#include "views/chart_layer.h"

#include <QAction>
#include <QDir>
#include <QTabWidget>

namespace skalorin::app {

using views::TimeChart;

// To be called once, when the frame's menu actions exist. The connections are not unique: a second
// call would run each handler twice, and the cursor item would switch on and straight off again.
void HdiaPage::connectToFrame() {
  connect(Chart1, &TimeChart::crosshairMoved, this, &HdiaPage::ChartToolset2DataPointCrosshairTool1Draw);
  connect(Chart1, &TimeChart::mouseUp, this, &HdiaPage::Chart1MouseUp);
  connect(frame_.mnCursorEin, &QAction::triggered, this, &HdiaPage::mnCursorEinClick);
  connect(frame_.mnCopyHist, &QAction::triggered, this, &HdiaPage::mnCopyHistClick);
  connect(frame_.mnSaveAsHist, &QAction::triggered, this, &HdiaPage::mnSaveAsHistClick);
}

// The step keys and Ctrl+N, which triggers the cut button's action, need the cursor on. Ctrl+C and
// Escape work without it.
void HdiaPage::keyUp(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  if (ctrl && chartCursorOn) {
    SpinEdit *numPoints = frame_.tabData->speNumPoints;
    // The equals key counts as plus because the two share a key on many keyboards, where plus
    // would need Shift.
    if (key == Qt::Key_Plus || key == Qt::Key_Equal)
      numPoints->stepUp();
    if (key == Qt::Key_Minus)
      numPoints->stepDown();
    if (key == Qt::Key_N)
      frame_.tabDetails->btnCutClick();
  }
  if (ctrl && key == Qt::Key_C)
    mnCopyHistClick();
  if (key == Qt::Key_Escape)
    KursorAus();
}

void HdiaPage::mnCopyHistClick() {
  Chart1->copyToClipboard();
}

void HdiaPage::mnSaveAsHistClick() {
  // Named after the page's caption.
  const QTabWidget *pages = frame_.pcMain;
  // A page captioned "Height" proposes "Height_1.png", passed through CleanDN.
  const QString proposed =
      sk_common::CleanDN(pages->tabText(pages->indexOf(this)) + QStringLiteral("_1.png"));
  const QString fileName = desktop_.chooseFileToSave(
      &frame_, RSHDIASAVE, QDir(frame_.saveFolder()).filePath(proposed), QStringLiteral("PNG (*.png)"));
  QString error;
  // An empty name means that no file was chosen: nothing is saved and nothing logged. Only a
  // failed save is reported, with the reason savePng gives.
  if (!fileName.isEmpty() && !Chart1->savePng(fileName, &error))
    frame_.logError(1043, fileName + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
}

} // namespace skalorin::app
