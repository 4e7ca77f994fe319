#pragma once

#include <QObject>
#include <QString>

namespace skalorin::mavlink {
struct SensorPlusOptions;
struct SensorPlusResult;
} // namespace skalorin::mavlink

namespace skalorin::app {

class TForm1;

// The MAVLink reader in the window: runs the core reader with the window's settings and shows what
// it read (the frame table in the details table, the height chart and the quick charts, the vehicle
// caption of a picked file), and marks an emergency of the flight.
class SensorPlusView : public QObject {
  Q_OBJECT
public:
  explicit SensorPlusView(TForm1 &frame);

  // Reads a MAVLink file: the table display (grid), the track, or the problem scan's two looks.
  bool ShowSensorPlus(const QString &fileName, int flightIndex, bool track, bool grid, bool emergencyScan,
                      bool textOverview);
  mavlink::SensorPlusOptions sensorPlusOptions(bool track, bool grid, bool emergencyScan,
                                               bool textOverview) const;
  // Shows a MAVLink file picked outside the open folder: the vehicle caption names the file's vehicle.
  void showPickedMavlinkFile(const QString &fileName);

private:
  // Charts and the chart title of the table display.
  void sensorPlusShown(const mavlink::SensorPlusResult &result);

  TForm1 &frame_;
  int lastSensorPlusVehicle = 0; // vehicle type of the MAVLink file shown last in the table
};

} // namespace skalorin::app
