#pragma once

#include "frame_fixture.h"

#include "app/widgets/history_combo.h"

#include <QListWidget>
#include <QTabWidget>

// A main window with one demo flight chosen on a page, as a click on the flight shows it.
class FlightTest : public FrameTest {
protected:
  skalorin::app::TForm1 &showFlight(const QString &dir, const QString &key, int vehicleType,
                                    QWidget *(*page)(skalorin::app::TForm1 &)) {
    skalorin::app::TForm1 &f = open();
    f.resize(1000, 700);
    f.cbxLogDir->setText(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/") + dir);
    f.KPATH = QStringLiteral("Telemetry/");
    f.V_TYPE = quint8(vehicleType);
    f.lbFlights->clear();
    f.lbFlights->addItem(key);
    f.TOPP.assign(1, {});
    f.lbFlightsTag = -1;
    f.pcMain->setCurrentWidget(page(f));
    f.lbFlights->setCurrentRow(0);
    f.lbFlightsClick();
    return f;
  }
};
