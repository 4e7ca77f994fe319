#include "app/off_window.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using skalorin::RecordingReporter;
using skalorin::Reporter;
using skalorin::app::RunOffWindow;

// The step runs beside the window's thread, which goes on handling its events (a timer here) while
// the step waits for one of them; what it reported arrives afterwards, on the window's thread, in its
// order.
TEST(RunOffWindow, TheWindowHandlesEventsWhileTheStepRuns) {
  RecordingReporter window;
  std::atomic<bool> timerFired{false};
  QTimer::singleShot(0, [&] { timerFired = true; });
  const auto windowThread = std::this_thread::get_id();
  const int result = RunOffWindow(window, [&](Reporter &r) {
    EXPECT_NE(std::this_thread::get_id(), windowThread);
    r.status(1, "12");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!timerFired && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    r.log("read");
    return 7;
  });
  EXPECT_TRUE(timerFired);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(window.panel(1), "12");
  EXPECT_EQ(window.lines, QStringList{"read"});
}

TEST(RunOffWindow, AnExceptionOfTheStepIsRaisedInTheWindowsThread) {
  RecordingReporter window;
  EXPECT_THROW(RunOffWindow(window,
                            [](Reporter &r) -> int {
                              r.log("before");
                              throw std::runtime_error("step failed");
                            }),
               std::runtime_error);
  EXPECT_EQ(window.lines, QStringList{"before"});
}
