// The value window's chart and count of a details-table column, opened by a header click: the core
// computes them from the table as loaded; the value window shows them.
#include "app/tform1.h"

#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "charts/ground_height.h"
#include "model/log_context.h"
#include "values/value_chart.h"
#include "values/value_count.h"
#include "views/details_model.h"

namespace skalorin::app {

void TForm1::connectValueWindow() {
  seams.AnzeigeAddHist = [this](int column, bool count) {
    if (count)
      ZhlWerte(column);
    else
      DiaWerte(column);
  };
  seams.MoveVCursor = [this](double time, int position) {
    if (TForm2 *form = valueWindow()) {
      form->MoveVCursor(time, position);
      form->showTimeLine(true);
    }
  };
  seams.HideValueTimeLine = [this] {
    if (FORM2)
      FORM2->showTimeLine(false);
  };
}

TForm2 *TForm1::valueWindow() {
  if (FORM2) {
    FORM2->TIMESTR = &TIMESTR;
    FORM2->reporter = this;
    FORM2->saveFolder = saveFolder();
  }
  return FORM2;
}

void TForm1::DiaWerte(int column) {
  const details::DetailsTable &table = detailsModel->table();
  if (!values::HasValueChart(table, column) || !valueWindow())
    return;
  double ground = 0; // the Thunderbird's altitude hold starts at the ground height
  if (table.context.vehicleType == model::kVtThunderbird &&
      table.context.source == model::DataSource::Telemetry && column == 4)
    ground = charts::GetHfromST10(cbxLogDir->text(), table.context.flightKey, 0, *this);
  const values::ValueChart chart = values::DiaWerte(table, column, ground);
  DoForm2Show(0);
  pcMainTag = 1;
  FORM2->showChart(chart);
}

void TForm1::ZhlWerte(int column) {
  const details::DetailsTable &table = detailsModel->table();
  if (column < 0 || column >= table.columnCount() || !valueWindow())
    return;
  pcMainTag = 0;
  const values::ValueCount count = values::ZhlWerte(table, column, *this);
  DoForm2Show(720);
  FORM2->showCount(count);
}

} // namespace skalorin::app
