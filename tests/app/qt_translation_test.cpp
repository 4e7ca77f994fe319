/*
 * Checks that the installed German catalogue turns Qt's own dialog texts into German, then removes
 * the translator so that later tests run without it.
 */
#include "app/qt_translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

TEST(QtTranslation, QtDialogsSpeakGerman) {
  const auto translator = skalorin::app::InstallQtGerman();
  ASSERT_NE(translator, nullptr) << "qtbase_de is not installed (qt6-translations-l10n)";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
  QCoreApplication::removeTranslator(translator.get());
}
