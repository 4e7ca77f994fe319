#pragma once

#include <QObject>
#include <QString>

namespace skalorin::app {

class Desktop;
class TForm1;

// The manual, the home page, the download, the version check and the links of the settings page.
// Each opens through the frame (without a program to open it, the address is shown); where the web
// site is and how long the version check waits come from the desktop.
class Links : public QObject {
  Q_OBJECT
public:
  Links(TForm1 &frame, Desktop &desktop);

  // The link labels' hints: the local manual's name when there is one, else the addresses.
  void showTargets();
  // The local manual when there is one, else the manual on the web site. True when it opened.
  bool OpenManual();
  // Opens the download; the text that status panel 5 shows for it.
  QString OpenDownload();
  // Asks the web site for the version list and tells whether a newer version is there.
  void CheckVersion();

private:
  // The local manual's path; empty when the desktop names no folder for it.
  QString localManualPath() const;
  void connectLinks();

  TForm1 &frame_;
  Desktop &desktop_;
};

} // namespace skalorin::app
