#pragma once

#include <QObject>

namespace skalorin::exporter {
struct ConvertCounts;
struct ExportSettings;
} // namespace skalorin::exporter

namespace skalorin::app {

class SensorPlusView;
class TForm1;

// The convert command: takes the snapshot of the settings and of the open folder once, the core
// converts every listed flight (the MAVLink flights with the MAVLink reader's options of that
// snapshot), the writers' messages reach the status bar and the application log.
class ConvertCommand : public QObject {
  Q_OBJECT
public:
  ConvertCommand(TForm1 &frame, SensorPlusView &sensorPlus);

  // Every listed flight to the chosen format; the folder controls rest while it runs.
  void btnConvClick();
  // The conversion settings as the controls show them now.
  exporter::ExportSettings exportSettings() const;

private:
  void markMavlinkFlights(const exporter::ConvertCounts &counts);

  TForm1 &frame_;
  SensorPlusView &sensorPlus_;
  bool converting_ = false; // a convert run is going on
};

} // namespace skalorin::app
