/*
 * Checks that one logged error reaches both the numbered line list and status panel 5.
 */
#include <gtest/gtest.h>

#include "model/reporter.h"

using skalorin::RecordingReporter;

TEST(Reporter, ErrorLineHasTagApostropheAndStatusPanelFive) {
  RecordingReporter r;
  r.logError(2758, QStringLiteral("Datei fehlt"));
  EXPECT_EQ(r.lines, QStringList{QStringLiteral("'2758: Datei fehlt")});
  EXPECT_EQ(r.panel(5), QStringLiteral("Datei fehlt"));
}
