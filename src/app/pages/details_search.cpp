// The details table's search with wrap-around, the filter, the go-to commands, the error jump and
// the row chosen in the value window.
#include "app/pages/details_page.h"
#include "app/pages/hdia_page.h"

#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "details/details_strings.h"
#include "details/table_navigation.h"
#include "flightlog/family.h"
#include "flightlog/history.h"
#include "views/details_model.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

namespace skalorin::app {

namespace {

constexpr char kHits[] = "Treffer";

QString quoted(const QString &text) {
  return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// The table on display, loaded again: every record (mode 0) or the filter view (mode 1).
void DetailsPage::reloadDetails(int mode) {
  using K = details::TableKind;
  const details::TableContext &ctx = detailsModel->context();
  if (ctx.kind == K::PX4CSV) {
    if (!ctx.fileName.isEmpty())
      AnzeigePX4CSV(ctx.fileName, mode);
  } else if (ctx.kind == K::MAVLink || ctx.kind == K::SensorBin) {
    binaryTableView(mode);
  } else if (frame_.lbFlights->count() == 0) {
    return;
  } else if (const flightlog::Family family = flightlog::FamilyOf(frame_.vehicleType()).id;
             family == flightlog::Family::Breeze) {
    BrAnzeigeCSV(mode);
  } else if (family == flightlog::Family::H501) {
    H501AnzeigeCSV(mode);
  } else {
    AnzeigeCSV(mode); // the sensor source goes on to its reader
  }
}

// The tables of the binary readers are filtered in memory; every record comes back from the table
// kept aside, or from the flight's file again.
void DetailsPage::binaryTableView(int mode) {
  const details::DetailsTable &shown = detailsModel->table();
  const bool filterShown = unfilteredTable_ && shown.cellSource() && shown.cellSource() == filteredSource_;
  if (mode == 1) {
    details::DetailsTable all = filterShown ? *unfilteredTable_ : shown;
    details::DetailsTable kept = details::FilteredTable(all, Label3Tag, frame_.cbxSearch->text());
    const int rows = kept.rowCount() - 1;
    filteredSource_ = kept.cellSource();
    unfilteredTable_ = std::make_shared<details::DetailsTable>(std::move(all));
    detailsModel->setTable(std::move(kept));
    frame_.status(1, QString::number(rows));
    frame_.status(2, QString::fromUtf8(details::text::RSSELECTION));
    const QString text = detailsModel->table().headerText(Label3Tag) + QStringLiteral(" = ") +
                         quoted(frame_.cbxSearch->text());
    frame_.status(5, text);
    frame_.log(text);
  } else if (filterShown) {
    detailsModel->setTable(std::move(*unfilteredTable_));
    unfilteredTable_.reset();
    frame_.status(1, QString::number(detailsModel->rowCount()));
  } else if (const flightlog::LogFamily &family = flightlog::FamilyOf(frame_.vehicleType()); family.mavlink) {
    frame_.lbFlightsTag = -1; // the flight on display, read again
    family.id == flightlog::Family::MantisQ ? frame_.ShowMQ() : frame_.ShowH520();
  }
  updateTimePosition();
}

void DetailsPage::addSearchHistory() {
  const QString text = frame_.cbxSearch->text();
  QStringList items = frame_.cbxSearch->items();
  flightlog::AddToHistory(items, text, frame_.tabCommon->speItems->value());
  const QSignalBlocker block(frame_.cbxSearch);
  frame_.cbxSearch->setItems(items);
  frame_.cbxSearch->setText(text);
}

void DetailsPage::TabSuchen() {
  const QString text = details::NormaliseSearchText(frame_.cbxSearch->text());
  frame_.cbxSearch->setText(text);
  if (!frame_.cbxSearch->isEnabled() || text.isEmpty()) {
    GroupBox11Tag = 0;
    return;
  }
  if (cbxSearchTag < 2 || text != searchedText_)
    GroupBox11Tag = 0; // the hits of another text are not counted on
  searchedText_ = text;
  addSearchHistory();
  const details::DetailsTable &table = detailsModel->table();
  const QString header = table.headerText(Label3Tag);
  frame_.cbxSearch->setToolTip(HNTCOMBOBOX9 + QStringLiteral(" in ") + header);
  const std::optional<int> hit = details::FindNextRow(table, Label3Tag, text, cbxSearchTag);
  QString message;
  if (hit) {
    ++GroupBox11Tag;
    const int row = *hit;
    // The next search starts behind the hit, and from the first row again after the last one.
    cbxSearchTag = row + 1 < table.rowCount() ? row + 1 : 1;
    frame_.speDataPoint->setValue(row);
    selectTableRow(row, row > 8 ? row - 4 : row, Label3Tag);
    message = quoted(text) + QStringLiteral(" in ") + header;
  } else {
    cbxSearchTag = 1;
    message = quoted(text) + QString::fromUtf8(details::text::NIXDA) + QStringLiteral(" in ") + header;
  }
  frame_.status(5, message);
  frame_.log(message);
  frame_.status(1, QString::number(GroupBox11Tag));
  frame_.log(QString::number(GroupBox11Tag) + QLatin1Char(' ') + QString::fromLatin1(kHits));
}

void DetailsPage::TabSelect() {
  const details::TableKind kind = detailsModel->context().kind;
  const bool ownFile = kind == details::TableKind::PX4CSV || kind == details::TableKind::MAVLink ||
                       kind == details::TableKind::SensorBin;
  if (frame_.lbFlights->count() == 0 && !ownFile)
    return;
  TPOS = 0; // the filtered table does not scroll back to the last time shown
  const QString text = details::NormaliseSearchText(frame_.cbxSearch->text());
  frame_.cbxSearch->setText(text);
  if (text.isEmpty()) {
    reloadDetails(0);
    return;
  }
  addSearchHistory();
  frame_.cbxSearch->setToolTip(QString::fromUtf8(details::text::RSSELECTION) + QStringLiteral(" in ") +
                               detailsModel->table().headerText(Label3Tag));
  reloadDetails(1);
}

void DetailsPage::GoToZ(int margin) {
  const int flight = frame_.lbFlights->currentRow();
  const auto target = details::GoToZ(frame_.speDataPoint->value(), detailsModel->table().rowCount(), margin);
  if (target) {
    selectTableRow(target->row, target->topRow, 1);
    frame_.speDataPoint->setValue(target->row);
    CELLFOCUS[std::size_t(currentSource())].setY(target->row);
  }
  if (FlightPositions *shown = positionsOf(flight))
    shown->topRow[std::size_t(currentSource())] = target ? target->topRow : topTableRow();
}

void DetailsPage::speDataPointEditingDone() {
  GoToZ(4);
}

void DetailsPage::mnGoToTabClick() {
  if (frame_.lbFlights->count() > 0)
    GoToZ(4);
}

void DetailsPage::mnAnalyseTabClick() {
  if (frame_.lbFlights->count() == 0)
    return;
  GoToZ(0);
  frame_.tabHdia->Analyse(); // the range analysis of the height chart
}

void DetailsPage::mnGoTableClick() {
  if (frame_.lbFlights->count() == 0)
    return;
  frame_.pcMain->setCurrentWidget(this);
  GoToZ(4);
}

void DetailsPage::mnGoToErrClick() {
  if (currentSource() != 0)
    return;
  const details::DetailsTable &table = detailsModel->table();
  const int flight = frame_.lbFlights->currentRow();
  FlightPositions *from = positionsOf(flight);
  const int errorColumn = table.context.fModeColumn + 3;
  // The search starts at the first error row the loader found, then below the rows last shown.
  const std::optional<int> k = details::NextErrorRow(table, errorColumn, from ? from->errorRow : 1);
  if (!k)
    return;
  frame_.speDataPoint->setValue(qMax(1, *k - 1));
  GoToZ(4);
  // The next search starts below the rows now on screen (found again: the jump let events run).
  if (FlightPositions *shown = positionsOf(flight))
    shown->errorRow = topTableRow() + visibleTableRows();
  QTableView *grid = gridDetails;
  {
    const QSignalBlocker block(grid->selectionModel());
    grid->selectionModel()->setCurrentIndex(
        detailsModel->index(grid->currentIndex().row(),
                            qBound(0, errorColumn, detailsModel->columnCount() - 1)),
        QItemSelectionModel::NoUpdate);
  }
  grid->scrollTo(grid->currentIndex()); // the error flags come into sight; the rows shown stay
  CELLFOCUS[std::size_t(currentSource())].setX(errorColumn);
}

void DetailsPage::TimerDblClickTimer(const QString &chosen) {
  if (chosen.isEmpty())
    return;
  const std::optional<double> t = details::HandOverTime(chosen);
  if (!t) {
    frame_.cbxSearch->setText(chosen); // no time of day: searched for as text
    TabSuchen();
  } else if (detailsModel->table().rowCount() > 10) {
    const details::DetailsTable &table = detailsModel->table();
    if (const auto row = details::FirstRowAtTime(table, table.context, *t)) {
      frame_.speDataPoint->setValue(*row);
      GoToZ(1);
    }
  }
  frame_.raise();
  frame_.activateWindow();
}

} // namespace skalorin::app
