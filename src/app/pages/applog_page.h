#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace skalorin::app {

class AppLogView;
class SpinEdit;

// Page "AppLog": the application log with its commands.
class AppLogPage : public QWidget {
public:
  explicit AppLogPage(QWidget *parent = nullptr);

  AppLogView *AppLog;
  QPushButton *btnSaveApplog;
  QPushButton *btnDelAppLog;
  QCheckBox *cbReduced;
  SpinEdit *speBlockNum;
  QPushButton *btnShowHex;
  QCheckBox *cbHighLight;
};

} // namespace skalorin::app
