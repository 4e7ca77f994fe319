#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace skalorin::app {

class TForm1;

// The firmware table of the settings page: the versions in a ground-station flight's sensor file, or
// the platform lines of a Breeze log. It fills itself whenever its page comes into view.
class FirmwareTable : public QObject {
  Q_OBJECT
public:
  explicit FirmwareTable(TForm1 &frame);

  void FirmwareLesen();
  void PlatformLesen();

private:
  int GetFW(std::array<QString, 8> &fields) const; // the firmware fields of the flight's sensor file

  TForm1 &frame_;
};

} // namespace skalorin::app
