#pragma once

#include "model/clock.h"

#include <QString>

class QDropEvent;
class QObject;
class QUrl;
class QWidget;

namespace skalorin::app {

// What the window asks of the desktop it runs on: the standard dialogs, opening a link, a document or
// a folder, the clock, random numbers and where the local manual lies. The window is given one when
// it is made; the program's is SystemDesktop, tests give one that answers as they script it.
class Desktop {
public:
  virtual ~Desktop() = default;

  // A folder chosen in the folder dialog (title, start folder); empty when cancelled.
  virtual QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder) = 0;
  // A file chosen in the open dialog (title, start folder, filter); empty when cancelled.
  virtual QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &startFolder,
                                   const QString &filter) = 0;
  // A name chosen in the save dialog (title, proposed name, filter); empty when cancelled.
  virtual QString chooseFileToSave(QWidget *parent, const QString &title, const QString &proposedName,
                                   const QString &filter) = 0;
  // A yes/no question; true for yes.
  virtual bool confirm(QWidget *parent, const QString &title, const QString &text) = 0;
  // An information box with one button.
  virtual void inform(QWidget *parent, const QString &text) = 0;
  // Opens a web address, a local document or a folder (in the file browser) with the desktop's
  // program for it; true when it opened.
  virtual bool openUrl(const QUrl &url) = 0;
  // The object a drop was dragged from (nullptr when it came from outside the program).
  virtual QObject *dragSource(const QDropEvent &drop) = 0;
  virtual model::Clock &clock() = 0;
  virtual model::RandomSource &random() = 0;
  // The folder the local manual is looked for in.
  virtual QString manualFolder() = 0;
  // The program's web site (home page, manual, download, version list) and how long the version
  // check waits for its answer.
  virtual QString webServer() = 0;
  virtual int versionTimeoutMs() = 0;
};

// The desktop the program runs on: Qt's dialogs and desktop services, the system clock, a random
// source seeded from it, the application's folder for the manual, the program's web site.
class SystemDesktop : public Desktop {
public:
  QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder) override;
  QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &startFolder,
                           const QString &filter) override;
  QString chooseFileToSave(QWidget *parent, const QString &title, const QString &proposedName,
                           const QString &filter) override;
  bool confirm(QWidget *parent, const QString &title, const QString &text) override;
  void inform(QWidget *parent, const QString &text) override;
  bool openUrl(const QUrl &url) override;
  QObject *dragSource(const QDropEvent &drop) override;
  model::Clock &clock() override { return clock_; }
  model::RandomSource &random() override { return random_; }
  QString manualFolder() override;
  QString webServer() override;
  int versionTimeoutMs() override { return 10000; }

private:
  model::SystemClock clock_;
  model::SystemRandom random_;
};

} // namespace skalorin::app
