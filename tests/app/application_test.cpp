/*
 * Checks that the tests' QApplication needs no real display.
 */
#include <gtest/gtest.h>

#include <QApplication>

TEST(Application, RunsOnTheOffscreenPlatform) {
  EXPECT_EQ(QApplication::platformName(), QStringLiteral("offscreen"));
}
