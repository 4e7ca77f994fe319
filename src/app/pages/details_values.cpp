// The value window's chart and count of a details-table column, opened by a header click: the core
// computes them from the table as loaded; the value window shows them, follows the table with its
// time line and hands a chosen row back.
#include "app/pages/details_page.h"

#include "app/tform1.h"
#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "charts/ground_height.h"
#include "model/log_context.h"
#include "values/value_chart.h"
#include "values/value_count.h"
#include "views/details_model.h"

namespace skalorin::app {

TForm2 *DetailsPage::valueWindow() {
  TForm2 *form = frame_.FORM2;
  if (form) {
    connect(form, &TForm2::rowChosen, this, &DetailsPage::TimerDblClickTimer, Qt::UniqueConnection);
    form->reporter = &frame_;
    form->saveFolder = frame_.saveFolder();
  }
  return form;
}

void DetailsPage::DiaWerte(int column) {
  const details::DetailsTable &table = detailsModel->table();
  if (!values::HasValueChart(table, column) || !valueWindow())
    return;
  double ground = 0; // the Thunderbird's altitude hold starts at the ground height
  if (table.context.vehicleType == model::kVtThunderbird && table.context.source == 0 && column == 4)
    ground = charts::GetHfromST10(frame_.cbxLogDir->text(), table.context.flightKey, 0, frame_);
  const values::ValueChart chart = values::DiaWerte(table, column, ground);
  frame_.DoForm2Show(0);
  pcMainTag = 1;
  frame_.FORM2->showChart(chart);
}

void DetailsPage::ZhlWerte(int column) {
  const details::DetailsTable &table = detailsModel->table();
  if (column < 0 || column >= table.columnCount() || !valueWindow())
    return;
  pcMainTag = 0;
  const values::ValueCount count = values::ZhlWerte(table, column, frame_);
  frame_.DoForm2Show(720);
  frame_.FORM2->showCount(count);
}

void DetailsPage::MoveVCursor(double time, int position) {
  if (TForm2 *form = valueWindow()) {
    form->MoveVCursor(time, position);
    form->showTimeLine(true);
  }
}

void DetailsPage::HideValueTimeLine() {
  if (frame_.FORM2)
    frame_.FORM2->showTimeLine(false);
}

} // namespace skalorin::app
