#pragma once

#include "frame_fixture.h"

#include "app/widgets/history_combo.h"
#include "flightlog/open_folder.h"

#include <QListWidget>
#include <QTabWidget>

// A main window with one demo flight chosen on a page, as a click on the flight shows it.
class FlightTest : public FrameTest {
protected:
  skalorin::app::TForm1 &showFlight(const QString &dir, const QString &key, int vehicleType,
                                    QWidget *(*page)(skalorin::app::TForm1 &)) {
    skalorin::app::TForm1 &f = open();
    f.resize(1000, 700);
    const QString folder = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/") + dir;
    f.cbxLogDir->setText(folder);
    // The folder as its opening finds it, listing the one flight.
    skalorin::flightlog::OpenedFolder opened;
    opened.folder = folder;
    opened.probe.keys = QStringList{key};
    opened.probe.vehicleType = vehicleType;
    opened.overview.header = skalorin::flightlog::OverviewHeader();
    f.showOpenedFolder(std::move(opened));
    f.lbFlightsTag = -1;
    f.pcMain->setCurrentWidget(page(f));
    f.lbFlights->setCurrentRow(0);
    f.lbFlightsClick();
    return f;
  }
};
