#pragma once

#include "app/pages/flight_page.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QTableView;

namespace skalorin::details {
class DetailsTable;
struct LoadRequest;
class RecordCollector;
struct LoadResult;
struct TableContext;
} // namespace skalorin::details
namespace skalorin::views {
class CellDecorator;
class DetailsModel;
} // namespace skalorin::views

namespace skalorin::app {

struct FlightPositions;

class Desktop;
class TForm1;
class TForm2;

// Page "Datei sichten": the records of one flight in the details table. The page loads the table of
// each log family and the sensor views, and owns what the user does with it: the search, the filter,
// the go-to commands, the cut marks taken from it and the hand-over to and from the value window.
// The frame gives it the flight list, the source chooser, the folder and its menus.
class DetailsPage : public QWidget, public FlightPage {
  Q_OBJECT
public:
  DetailsPage(TForm1 &frame, Desktop &desktop, QWidget *parent = nullptr);
  ~DetailsPage() override;

  QTableView *gridDetails;

  // Connects the table with the frame's controls and menus, once the frame has made them.
  void connectControls();

  // FlightPage: the chosen flight's table of its family (every record), or an empty table.
  void showFlight(const ShownFlight &flight) override;
  void clear() override;

  // --- The table on display ---
  const details::DetailsTable &table() const;
  // A table read elsewhere (the MAVLink reader) shown as it is, its columns fitted to `fitSample`
  // records.
  void showTable(details::DetailsTable table, int fitSample);
  // The flight shown anew: the table scrolls to no time it showed before.
  void resetTimePosition();
  // The search hits counted so far are forgotten.
  void resetSearchHits();

  // --- The loads of the four families and the sensor file (mode 0 every record, 1 the filter) ---
  // A collector (when given) gets the telemetry records of a full view as the file is read.
  void AnzeigeCSV(int mode, details::RecordCollector *collector = nullptr);
  void AnzeigePX4CSV(const QString &fileName, int mode = 0);
  void BrAnzeigeCSV(int mode);
  void H501AnzeigeCSV(int mode);
  void ReadMAV(int mode);
  void ShowSensorH(const QString &fileName, int mode);
  // A load holds its file's bytes: a table on display whose lines hold more than this is emptied
  // before the next load, so that a reload (F5, Escape, the filter) never holds a large file twice.
  void setReleaseTableAbove(qint64 bytes) { releaseTableAbove_ = bytes; }

  // --- The cut marks (day-based times, 0 = not set) ---
  double cutBegin() const { return CUTB; }
  double cutEnd() const { return CUTE; }
  // A span marked elsewhere (the range analysis) on the flight shown.
  void markCutSpan(double begin, double end);
  void ResetCutMarks();
  // The cut controls show the marks; `report` also puts them on the status panels and in the log.
  void FreigabeCut(bool report);
  // Another flight, folder or source is shown (or a file picked outside the flight list): panels 3
  // and 4 are emptied, and marks taken on another flight go.
  void clearRangePanels(const QString &pickedFile = QString());
  // A time of the shown flight as panels 3 and 4 and the cut controls show it (empty for 0).
  QString rangeTimeText(double time) const;
  void SetStartP();
  void SetEndP();
  void btnCutClick();

  // A key released in the table (the frame's key handler hands them on).
  void gridDetailsKeyUp(int key, Qt::KeyboardModifiers modifiers);

  // --- The value window ---
  // True while the value window shows a value chart (its time line follows the table).
  bool valueWindowShowsChart() const { return pcMainTag > 0; }
  void HideValueTimeLine();

public slots:
  // A row chosen in the value window: a time of day moves the table to its first record at or after
  // that time, any other text is searched for.
  void TimerDblClickTimer(const QString &chosen);

private:
  // Table set-up and the frame's state (details_page.cpp).
  void setUpTable();
  void connectMenus();
  int currentSource() const;
  int topTableRow() const;
  int visibleTableRows() const;
  // Where the tables of flight `flight` stood (TOPP); nullptr outside the table.
  FlightPositions *positionsOf(int flight);
  void updateTimePosition();
  void selectTableRow(int row, int topRow, int column);

  // Loads (details_load.cpp).
  details::LoadRequest detailsRequest(int mode, int source) const;
  void captureTableSettings(details::TableContext &context) const;
  void showDetails(details::LoadResult result, int fitSample, const QString &fileName);
  bool startDetailsLoad(std::function<void()> again);
  void endDetailsLoad();
  void oneFileDetails(int mode, bool breeze);
  void releaseLargeTable();
  void clearDetailsTable();

  // What the user does with the table (details_handlers.cpp, details_search.cpp).
  void gridDetailsClick();
  void gridDetailsDblClick(int column, int row);
  void gridDetailsHeaderClick(int column);
  void gridDetailsMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
  void gridDetailsSelection(int column, int row);
  void speDataPointEditingDone();
  void mnGoToTabClick();
  void mnAnalyseTabClick();
  void mnGoTableClick();
  void mnGoToErrClick();
  void mnGoogleMapClick();
  void mnOSMClick();
  void openMapLink(bool openStreetMap);
  void TabSuchen();
  void TabSelect();
  void GoToZ(int margin);
  void reloadDetails(int mode);
  void binaryTableView(int mode);
  void addSearchHistory();

  // Cut marks (details_cut.cpp).
  void mnStartTabClick();
  void mnStopTabClick();
  void mnDelTabClick();
  // Ctrl+B begin, Ctrl+E end, Ctrl+N cut; true when the key was one of them.
  bool CutMarkKeys(int key, Qt::KeyboardModifiers modifiers);
  QString shownFlightName() const;
  double dataPointTime() const;

  // Value window (details_values.cpp).
  void AnzeigeAddHist(int column);
  void DiaWerte(int column);
  void ZhlWerte(int column);
  void MoveVCursor(double time, int position);
  // The value window, bound to this page and the frame's reports; nullptr when there is none.
  TForm2 *valueWindow();

  TForm1 &frame_;
  Desktop &desktop_;
  views::DetailsModel *detailsModel = nullptr;             // gridDetails's model
  std::shared_ptr<views::CellDecorator> detailsDecorator_; // hints and colours of gridDetails
  std::shared_ptr<details::DetailsTable> unfilteredTable_; // a binary table while its filter view is shown
  const void *filteredSource_ = nullptr;                   // the cells of that filter view
  qint64 releaseTableAbove_ = qint64(64) << 20;
  bool loadingDetails_ = false;
  std::function<void()> pendingDetailsLoad_; // asked for while a load let pending events run
  bool dataPointEdited_ = false;

  std::array<QPoint, 4> CELLFOCUS; // last focused cell (column, row) per data source
  double TPOS = 0;                 // time of the top time row on screen
  int Label3Tag = 0;               // column of search and filter
  int cbxSearchTag = 0;            // row the next search starts from
  int GroupBox11Tag = 0;           // search hits
  QString searchedText_;           // text of the last search, whose hits GroupBox11Tag counts
  int btnCloseTag = 0;             // 1: the Breeze log loaded last is in the larger unit scale
  int pcMainTag = 0;               // 1 while the value window shows a value chart

  double CUTB = 0, CUTE = 0; // marked span
  int CUTBIDX = -1;          // flight of the marked span
  QString cutFlight;         // folder and key of the flight the marks were taken on; empty without marks
  QString panelsShown_;      // folder, key and source the range panels 3 and 4 belong to
};

} // namespace skalorin::app
