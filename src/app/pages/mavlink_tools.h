#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace skalorin::mavlink {
class FileBytes;
}

namespace skalorin::app {

class Desktop;
class SensorPlusView;
class TForm1;

// The tools on a file the user picks, apart from the open flight log: open a MAVLink file, list its
// message types, split a .tlog at its clock's jumps back, the altitude table of a .tlog, and the hex
// dump of any file block by block into the application log.
class MavlinkTools : public QObject {
  Q_OBJECT
public:
  MavlinkTools(TForm1 &frame, Desktop &desktop, SensorPlusView &sensorPlus);

  void OpenSensorPlus();
  void mnMAVlistClick();
  void SplitSensorPlus();
  void btnSpecialClick();
  void mnHexdumpClick();
  void btnShowHexClick();
  // Another command chose a file: the next click on the hex dump button asks for its file again.
  void askForHexFile() { btnShowHexTag = 0; }

private:
  void AusgabeMessages(const QString &fileName, QStringList &list);
  void TLogAnalysis(const QString &fileName);
  void HexHeader(const QString &fileName);
  void HexAusgabe(const QString &fileName);
  // The file chosen in the open dialog for the MAVLink commands; empty when the user cancelled.
  QString chooseMavlinkFile(const QString &filter);
  // The file to dump; empty when the user cancelled.
  QString chooseHexFile();
  // A message in status panel 5 that the log keeps as well.
  void tell(const QString &text);
  void closeValueWindow();
  // The whole file for the frame readers; nullptr (and the reason in panel 5 and the log) when it
  // cannot be read.
  std::shared_ptr<const mavlink::FileBytes> openFrames(const QString &fileName);

  TForm1 &frame_;
  Desktop &desktop_;
  SensorPlusView &sensorPlus_;
  int btnShowHexTag = 0; // block size of the file being dumped; 0: the next click asks for a file
};

} // namespace skalorin::app
