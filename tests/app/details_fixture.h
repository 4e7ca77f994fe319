#pragma once
// A main window with a flight list as opening a folder leaves it, and the details table's controls.

#include "frame_fixture.h"

#include "app/app_log.h"
#include "app/pages/view_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "views/details_model.h"

#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace skalorin;
using namespace skalorin::app;

inline const QString kSamples = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/");

class DetailsTest : public FrameTest {
protected:
  // The flight list of a folder, as opening the folder leaves it.
  TForm1 &openFolder(const QString &dir, const QStringList &keys, int vehicleType) {
    TForm1 &f = open();
    f.cbxLogDir->setText(dir);
    f.KPATH = QStringLiteral("Telemetry/");
    f.V_TYPE = quint8(vehicleType);
    f.lbFlights->clear();
    f.lbFlights->addItems(keys);
    f.TOPP.assign(size_t(keys.size()), {});
    f.lbFlightsTag = -1;
    f.rgQuelle->setEnabled(true);
    f.pcMain->setCurrentWidget(f.tabDetails);
    return f;
  }

  void clickFlight(TForm1 &f, int row) {
    QListWidget *list = f.lbFlights;
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }

  void clickSource(TForm1 &f, int index) {
    auto *button = f.rgQuelle->findChild<QRadioButton *>(QStringLiteral("rgQuelle_%1").arg(index));
    ASSERT_NE(button, nullptr);
    button->click(); // as the user's click: the group reports it
  }

  static int blockHeaders(const TForm1 &f) {
    return int(f.AppLog->lines().filter(QRegularExpression("^-{20} \\d{4}-")).size());
  }

  static QTableView *grid(TForm1 &f) { return f.tabDetails->gridDetails; }
  // The table the details page shows.
  static views::DetailsModel *model(TForm1 &f) {
    return dynamic_cast<views::DetailsModel *>(grid(f)->model());
  }
};
