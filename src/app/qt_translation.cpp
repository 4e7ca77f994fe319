/*
 * Loads and installs the qtbase_de texts; the caller must keep the returned translator, since
 * destroying a QTranslator removes it from the application.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace skalorin::app {

std::unique_ptr<QTranslator> InstallQtGerman() {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator.get()))
    return nullptr;
  return translator;
}

} // namespace skalorin::app
