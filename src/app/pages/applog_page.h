#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace skalorin::app {

class AppLogView;
class Desktop;
class LogHighlighter;
class SpinEdit;
class TForm1;

// Page "AppLog": the application log with its commands (save, clear, the highlighter; the hex dump's
// controls sit here too and are served by the hex dump).
class AppLogPage : public QWidget {
  Q_OBJECT
public:
  AppLogPage(TForm1 &frame, Desktop &desktop, QWidget *parent = nullptr);

  // A block header in the log: the text, a line with the time of day, an empty line.
  void AppLogTimeStamp(const QString &text);
  // The highlighter on the log's text, or off it.
  void setHighlighterAttached(bool on);

  AppLogView *AppLog;
  QPushButton *btnSaveApplog;
  QPushButton *btnDelAppLog;
  QCheckBox *cbReduced;
  SpinEdit *speBlockNum;
  QPushButton *btnShowHex;
  QCheckBox *cbHighLight;

private:
  void btnSaveApplogClick();
  void btnDelAppLogClick();
  // The log to a file, written atomically; cleared once it is written. False (and reported) when
  // the file could not be written.
  bool saveAppLog(const QString &fileName);
  // The page's caption with the suffix the settings choose, ".txt".
  QString proposedLogName();
  // The page's tab caption.
  QString caption();
  void connectCommands();

  TForm1 &frame_;
  Desktop &desktop_;
  LogHighlighter *highlighter_ = nullptr; // attached while cbHighLight is checked
};

} // namespace skalorin::app
