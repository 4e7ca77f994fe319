#pragma once

#include <QObject>

namespace skalorin::app {

class Desktop;
class TForm1;

// The maintenance of the open folder's log sets: combining flights, cleaning a telemetry file,
// deleting lines, deleting a flight and archiving the folder. The core does the file work; this
// asks, confirms and shows the result. Its buttons sit on the data settings page (gbCut) and in the
// frame's menus and left panel.
class LogMaintenance : public QObject {
  Q_OBJECT
public:
  // frame: the open folder, its flight list and the controls of the commands; desktop: the open
  // dialog, the confirmation and the random source of new flight numbers.
  LogMaintenance(TForm1 &frame, Desktop &desktop);

public slots:
  void btnCombineLogsClick();
  void mnCleanCSVClick();
  void btnDeleteLnClick();
  void mnFlDelClick();
  void btnArchiveClick();

private:
  // The flights selected in the list, in its order, as one new flight.
  void CombineLogs();

  TForm1 &frame_;
  Desktop &desktop_;
};

} // namespace skalorin::app
