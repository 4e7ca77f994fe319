#pragma once

#include <memory>

class QTranslator;

namespace skalorin::app {

// Installs Qt's own German texts ("qtbase_de" of the Qt installation), so that the file and folder
// dialogs and the standard buttons speak the window's language. Gives the installed translator,
// or nothing when the translation is not installed (the dialogs then stay in English).
std::unique_ptr<QTranslator> InstallQtGerman();

} // namespace skalorin::app
