#include "app/app_log.h"
#include "app/folder_events.h"
#include "app/form_helpers.h"
#include "app/off_window.h"
#include "app/pages/page_ids.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "flightlog/dialog_folder.h"
#include "flightlog/family.h"
#include "flightlog/folder_probe.h"
#include "flightlog/history.h"
#include "flightlog/log_files.h"
#include "flightlog/open_folder.h"
#include "model/user_settings.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Opening a log folder: the folder from a path, the probing of its layout, the flight list, the
// overview handed to its page, the folder history and the small folder commands.
namespace skalorin::app {

namespace {

constexpr int kFolderTypingPauseMs = 500; // a pause in typing this long opens the typed folder

int HistoryLength(const TForm1 &f) {
  return f.tabCommon->speItems->value();
}

} // namespace

model::LogSettings CurrentSettings(const TForm1 &f) {
  return model::LogSettingsOf(f.settings());
}

QString TForm1::GetFlightLogDir(const QString &path) {
  const flightlog::LogDirChoice choice = flightlog::GetFlightLogDir(path);
  // The type the path tells is the caption's only: the opening of the folder finds the folder's.
  if (choice.vehicleType == model::kVtTyphoonHPlus) {
    StaticText1->setText(yun_defs::VTypeToStr(model::kVtTyphoonHPlus));
    SetText(cbxText, StaticText1->text());
    PushHistory(cbxText, HistoryLength(*this));
  }
  return choice.folder;
}

void TForm1::SelDirAct(const QString &flightName) {
  // Pending events run once before the folder opens; an edit among them must not open it again.
  if (openingFolder_)
    return;
  openingFolder_ = true;
  const auto done = qScopeGuard([this] { openingFolder_ = false; });
  QCoreApplication::processEvents();
  const QString folder = cbxLogDir->text();
  if (folder.isEmpty() || !QDir(folder).exists()) {
    btnArchive->setEnabled(false);
    return;
  }
  if (FORM2)
    FORM2->close();
  rgQuelle->setEnabled(false);
  btnConv->setEnabled(false);
  mnConvert->setEnabled(false);
  btnArchive->setEnabled(true);
  status(5, DEFAULTSTATUS);
  rgQuelle->setItemIndex(0);
  try {
    // Folders of the history that are gone disappear.
    QStringList history = cbxLogDir->items();
    for (qsizetype i = history.size() - 1; i >= 0; --i)
      if (!QDir(history[i]).exists())
        history.removeAt(i);
    {
      const QSignalBlocker block(cbxLogDir);
      cbxLogDir->setItems(history);
    }
    SelectDirectoryDialog1.InitialDir = folder;
    if (CheckNumTurns(folder) > 0) {
      OpenDialog1InitialDir = folder;
      rgQuelle->setEnabled(true);
      btnConv->setEnabled(true);
      mnConvert->setEnabled(true);
      status(5, RSFLDIR);
      // A folder the user typed stays as typed, a trailing "/" included: the user may be typing on.
      if (!folderTyped_)
        SetText(cbxLogDir, flightlog::WithoutDelimiter(folder));
      PushHistory(cbxLogDir, flightlog::WithoutDelimiter(folder), HistoryLength(*this));
      if (const Page page = Page(pcMain->currentIndex()); page == Page::Settings || page == Page::AppLog)
        pcMain->setCurrentIndex(int(Page::Overview));
      {
        // The program chooses the flight: no handler of the user's choice runs.
        const QSignalBlocker block(lbFlights);
        lbFlights->setCurrentRow(-1);
        if (!flightName.isEmpty()) {
          const QString key =
              flightlog::FlightKeyFromFileName(QFileInfo(flightName).fileName(), folder_.V_TYPE);
          const QList<QListWidgetItem *> found = lbFlights->findItems(key, Qt::MatchExactly);
          if (!key.isEmpty() && !found.isEmpty())
            lbFlights->setCurrentItem(found.constFirst());
        }
        if (lbFlights->currentRow() < 0)
          lbFlights->setCurrentRow(lbFlights->count() - 1);
      }
      tabOverview->markSelectedFlightInOverview();
      showSelectedFlight();
    }
  } catch (const std::exception &) {
    logError(2758, RSERROR);
  }
}

int TForm1::CheckNumTurns(const QString &folder) {
  const model::LogSettings settings = CurrentSettings(*this);
  {
    const QSignalBlocker block(lbFlights);
    lbFlights->clear();
  }
  btnArchive->setEnabled(true);
  tabScan->btnScanErr->setEnabled(true);
  flightlog::OpenedFolder opened;
  {
    // What the log still holds unwritten (the block of the folder open before) is written while the
    // window waits for the scan, so that the log keeps no more than its text of folders gone.
    QTimer::singleShot(0, AppLog, [log = AppLog] { log->flush(); });
    const BusyCursor busy;
    opened = RunOffWindow(*this, [&](Reporter &r) {
      return flightlog::OpenFolder(folder, settings, r, flightlog::OverviewBlock::LeftToCaller);
    });
  }
  showOpenedFolder(std::move(opened), true);
  return lbFlights->count();
}

void TForm1::showOpenedFolder(flightlog::OpenedFolder opened, bool logOverviewBlock) {
  // The log's block and the overview page share the table: the block is written when the log is read.
  auto overview = std::make_shared<const flightlog::Overview>(std::move(opened.overview));
  if (logOverviewBlock && overview->hasTotals)
    logLines(flightlog::OverviewBlockLines(overview));
  if (opened.thunderbird)
    StaticText1->setText(CAPTHUNDER);
  const int n = opened.count();
  FolderState state;
  state.V_TYPE = quint8(opened.vehicleType());
  state.KPATH = opened.kpath();
  state.layout = opened.probe.layout;
  state.TEND = opened.TEND;
  // The positions start again, but their table never shrinks under a details table still open.
  state.TOPP.flights.resize(std::max({std::size_t(2), std::size_t(n), folder_.TOPP.flights.size()}));
  for (std::size_t i = 0; i < opened.warnBits.size(); ++i)
    state.TOPP.flights[i].warnBits = opened.warnBits[i];
  folder_ = std::move(state);
  shownVehicleType_.reset();
  {
    // The keys come in the order of the overview's rows and the flights' positions: the list takes
    // them as they are, at once, instead of sorting each one in by the locale's collation.
    const QSignalBlocker block(lbFlights);
    lbFlights->clear();
    lbFlights->setSortingEnabled(false);
    lbFlights->addItems(opened.probe.keys);
    lbFlights->setSortingEnabled(true); // sorts what is added later; the keys stay as they are
  }
  if (n == 0) {
    clearFolderTables();
    return;
  }
  if (opened.probe.resetsShownFlight())
    lbFlightsTag = -1;
  if (!opened.probe.allowsArchiveAndScan()) {
    btnArchive->setEnabled(false);
    tabScan->btnScanErr->setEnabled(false);
  }
  StaticText1->setText(yun_defs::VTypeToStr(folder_.V_TYPE));
  SetText(cbxText, StaticText1->text());
  PushHistory(cbxText, HistoryLength(*this));
  btnFlugBuchTag = overview->realFlights;
  if (overview->hasTotals)
    tabDetails->resetTimePosition();
  tabOverview->showOverview(std::move(overview), opened.probe.keys);
  const QSignalBlocker block(lbFlights);
  lbFlights->setCurrentRow(0);
}

void TForm1::takeFileVehicleType(int vehicleType) {
  shownVehicleType_ = quint8(vehicleType);
}

// A folder without flights shows nothing of the folder shown before: no overview rows, no details
// table, no counts or times in the status bar.
void TForm1::clearFolderTables() {
  lbFlightsTag = -1;
  tabOverview->clear();
  tabDetails->clear();
  for (int panel : {0, 1, 3, 4})
    status(panel, QString());
}

void TForm1::showSelectedFlight() {
  switch (flightlog::FamilyOf(vehicleType()).id) {
  case flightlog::Family::MantisQ:
    ShowMQ();
    break;
  case flightlog::Family::H520:
    ShowH520();
    break;
  default:
    Anzeige();
    break;
  }
}

void TForm1::SelDirSet() {
  status(5, CAPSELDIR);
  log(CAPSELDIR);
  const QString chosen = desktop().chooseFolder(
      this, CAPSELDIR, flightlog::DialogFolder({SelectDirectoryDialog1.InitialDir, cbxLogDir->text()}));
  if (chosen.isEmpty())
    return;
  SetText(cbxLogDir, chosen);
  SelDirAct(QString());
}

void TForm1::SelDirProt() {
  status(5, CAPSELPROT);
  log(CAPSELPROT);
  const QString chosen = desktop().chooseFolder(
      this, CAPSELPROT, flightlog::DialogFolder({SelectDirectoryDialog1.InitialDir, cbxLogDir->text()}));
  if (!chosen.isEmpty())
    SetText(tabScan->cbxScanDir, chosen);
}

void TForm1::FormDropFiles(const QStringList &paths) {
  if (paths.isEmpty())
    return;
  raise();
  activateWindow();
  SetText(cbxLogDir, GetFlightLogDir(paths.constFirst()));
  SelDirAct(cbxLogDir->text());
}

void TForm1::connectFolder() {
  auto explore = [this](const QString &folder) { openInFileBrowser(folder); };

  // The history is offered in a list below the box, never written into the text: what the user types
  // stays exactly as typed.
  cbxLogDir->completer()->setCompletionMode(QCompleter::PopupCompletion);
  // A typed folder opens once the typing pauses, so the folders a path passes on its way open nothing
  // (and a slow folder never holds up the keys); Return opens it at once.
  auto *typing = new QTimer(this);
  typing->setObjectName(QStringLiteral("folderTypingTimer"));
  typing->setSingleShot(true);
  typing->setInterval(kFolderTypingPauseMs);
  connect(cbxLogDir->lineEdit(), &QLineEdit::textEdited, typing, qOverload<>(&QTimer::start));
  auto openTyped = [this, typing] {
    typing->stop();
    const QScopedValueRollback typed(folderTyped_, true);
    SelDirAct(QString());
  };
  connect(typing, &QTimer::timeout, this, openTyped);
  connect(cbxLogDir->lineEdit(), &QLineEdit::returnPressed, this, openTyped);
  // Only an edit or a pick opens the folder; leaving the box does not.
  auto openPicked = [this, typing] {
    typing->stop();
    SelDirAct(QString());
  };
  connect(cbxLogDir, &HistoryCombo::picked, this, openPicked);
  connect(cbxLogDir->completer(), qOverload<const QString &>(&QCompleter::activated), this, openPicked);
  connect(mnReload, &QAction::triggered, this, [this] { SelDirAct(QString()); });
  connect(sbtnLogDir, &QToolButton::clicked, this, &TForm1::SelDirSet);
  connect(mnSelDirLog, &QAction::triggered, this, &TForm1::SelDirSet);
  connect(tabScan->sbtnScanDir, &QToolButton::clicked, this, &TForm1::SelDirProt);
  connect(mnSelDirRec, &QAction::triggered, this, &TForm1::SelDirProt);
  connect(mnExploreLog, &QAction::triggered, this, [this] { openInFileBrowser(cbxLogDir->text()); });
  connect(mnExploreRec, &QAction::triggered, this,
          [this] { openInFileBrowser(tabScan->cbxScanDir->text()); });

  new FolderEvents(*this, explore);
}

void TForm1::openFirstFolder() {
  // Blanks and line ends around the argument (from a script or a launcher) are no part of a path.
  QString argument = arguments_.value(0).trimmed();
  if (!argument.isEmpty()) {
    // A relative path is taken from the folder the program was started in; the history keeps it
    // whole, so that it still names the same folder at the next start.
    if (QFileInfo(argument).isRelative())
      argument = QDir::current().absoluteFilePath(argument);
    QApplication::setActiveWindow(this);
    raise();
    SetText(cbxLogDir, GetFlightLogDir(argument));
    try {
      SelDirAct(cbxLogDir->text());
    } catch (...) {
      SelDirAct(QString());
    }
    return;
  }
  SelDirAct(QString());
}

} // namespace skalorin::app
