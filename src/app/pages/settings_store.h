#pragma once

#include "app/pages/settings_binding.h"
#include "model/user_settings.h"

#include <QObject>

namespace skalorin::app {

class TForm1;

// The window's stored properties and the settings value the readers and writers take their
// snapshots from. Made once the window's controls exist: it binds every stored property (names,
// order of restoring and defaults are those of the settings file that earlier versions read and
// write) and keeps the value current as the controls change, by the user or by the program.
class SettingsStore : public QObject {
  Q_OBJECT
public:
  explicit SettingsStore(TForm1 &frame);

  // The settings file of this program in the home folder.
  static QString fileName();
  // The stored values into the controls (no change handler runs); the value follows them.
  void restore();
  // The controls' values to the settings file; a failure is logged.
  void save();
  // save() has run.
  bool saved() const { return saved_; }
  const model::UserSettings &value() const { return value_; }

private:
  void bind();
  // The value follows every change of the controls it is read from.
  void follow();
  void readControls();

  TForm1 &frame_;
  SettingsBinding binding_;
  model::UserSettings value_;
  bool saved_ = false;
};

} // namespace skalorin::app
