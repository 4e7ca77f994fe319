#include <gtest/gtest.h>

#include "flightlog/overview_workers.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

using namespace skalorin;
using namespace skalorin::flightlog;

// Results and messages come in the order of the jobs, however the threads finish them.
TEST(RunInOrder, PassesResultsAndMessagesOnInJobOrder) {
  RecordingReporter reporter;
  std::vector<int> results;
  RunInOrder<std::pair<int, DeferredReporter>>(
      40, 4,
      [](int i) {
        if (i % 3 == 0) // early jobs finish late
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::pair<int, DeferredReporter> out{i * i, {}};
        out.second.status(1, QString::number(i));
        out.second.logError(7, QStringLiteral("job %1").arg(i));
        return out;
      },
      [&](int, std::pair<int, DeferredReporter> &&r) {
        results.push_back(r.first);
        r.second.replayTo(reporter);
      });
  ASSERT_EQ(results.size(), 40u);
  ASSERT_EQ(reporter.lines.size(), 40u);
  ASSERT_EQ(reporter.statusCalls.size(), 80u);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(results[std::size_t(i)], i * i);
    EXPECT_EQ(reporter.statusCalls[std::size_t(2 * i)], std::make_pair(1, QString::number(i)));
    EXPECT_EQ(reporter.lines[i], QStringLiteral("'7: job %1").arg(i));
  }
}

// A failing job stops the run with its exception once the jobs before it are passed on.
TEST(RunInOrder, RaisesTheExceptionOfAJobInItsTurn) {
  std::vector<int> taken;
  EXPECT_THROW(RunInOrder<int>(
                   20, 3,
                   [](int i) {
                     if (i == 5)
                       throw std::runtime_error("unreadable");
                     return i;
                   },
                   [&](int i, int &&) { taken.push_back(i); }),
               std::runtime_error);
  EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The jobs are begun in the start order (the largest files first) and still passed on in theirs.
TEST(RunInOrder, BeginsJobsInTheStartOrder) {
  const std::vector<int> order = LargestFirst({5, 9, 5, 12, 0});
  EXPECT_EQ(order, (std::vector<int>{3, 1, 0, 2, 4}));
  for (int threads : {1, 3}) {
    std::vector<int> begun, taken;
    std::mutex mutex;
    RunInOrder<int>(
        5, threads,
        [&](int i) {
          const std::lock_guard lock(mutex);
          begun.push_back(i);
          return i * 10;
        },
        [&](int i, int &&r) {
          EXPECT_EQ(r, i * 10);
          taken.push_back(i);
        },
        order);
    if (threads == 1)
      EXPECT_EQ(begun, order);
    std::sort(begun.begin(), begun.end());
    EXPECT_EQ(begun, (std::vector<int>{0, 1, 2, 3, 4})) << threads;
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4})) << threads;
  }
}

// With a bound, the workers begin no job more than that many places ahead of the last one taken,
// and a failing job still stops the run in its turn.
TEST(RunInOrder, BeginsNoJobBeyondTheBoundAheadOfTheTake) {
  for (int threads : {1, 4}) {
    std::mutex mutex;
    int taken = 0, furthest = 0;
    std::vector<int> order;
    RunInOrder<int>(
        200, threads,
        [&](int i) {
          const std::lock_guard lock(mutex);
          furthest = std::max(furthest, i - taken);
          return i;
        },
        [&](int i, int &&r) {
          EXPECT_EQ(r, i);
          order.push_back(i);
          const std::lock_guard lock(mutex);
          taken = i + 1;
        },
        {}, 3);
    EXPECT_LT(furthest, 3) << threads;
    ASSERT_EQ(order.size(), 200u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  }
  std::vector<int> taken;
  EXPECT_THROW(RunInOrder<int>(
                   50, 4,
                   [](int i) {
                     if (i == 7)
                       throw std::runtime_error("unreadable");
                     return i;
                   },
                   [&](int i, int &&) { taken.push_back(i); }, {}, 2),
               std::runtime_error);
  EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

// A pool's threads do the jobs of run after run, in every run's order and bound, and none of them
// is started for a run: the first run's first three jobs wait for each other, so each of the three
// threads takes one and is marked; every job of a later run finds its thread marked.
TEST(Workers, RunJobsOfSeveralRunsOnTheSameThreads) {
  Workers workers(3);
  ASSERT_EQ(workers.size(), 3);
  std::mutex mutex;
  std::condition_variable arrivedSignal;
  int arrived = 0;
  static thread_local bool markedInFirstRun = false; // a thread started later is not, whatever its id
  std::set<std::thread::id> seen;
  for (int run = 0; run < 6; ++run) {
    const int ahead = run % 2 == 0 ? 0 : 2;
    std::vector<int> taken;
    int takenCount = 0, furthest = 0;
    RunInOrder<int>(
        workers, 30,
        [&](int i) {
          if (i % 4 == 0) // early jobs finish late
            std::this_thread::sleep_for(std::chrono::microseconds(200));
          std::unique_lock lock(mutex);
          if (run == 0 && i < 3) {
            ++arrived;
            arrivedSignal.notify_all();
            arrivedSignal.wait(lock, [&] { return arrived >= 3; });
          }
          EXPECT_NE(std::this_thread::get_id(), std::thread::id());
          seen.insert(std::this_thread::get_id());
          if (run == 0)
            markedInFirstRun = true;
          EXPECT_TRUE(markedInFirstRun) << "a thread new in run " << run;
          furthest = std::max(furthest, i - takenCount);
          return i + run;
        },
        [&](int i, int &&r) {
          EXPECT_EQ(r, i + run);
          taken.push_back(i);
          const std::lock_guard lock(mutex);
          takenCount = i + 1;
        },
        {}, ahead);
    ASSERT_EQ(taken.size(), 30u) << run;
    EXPECT_TRUE(std::is_sorted(taken.begin(), taken.end())) << run;
    if (ahead > 0)
      EXPECT_LT(furthest, ahead) << run;
  }
  EXPECT_LE(seen.size(), 3u);
  EXPECT_EQ(seen.count(std::this_thread::get_id()), 0u);
}

// A pool goes on after a run that failed; a run of no jobs takes nothing.
TEST(Workers, GoOnAfterAFailedRunAndARunOfNoJobs) {
  Workers workers(4);
  for (int ahead : {0, 2}) {
    std::vector<int> taken;
    EXPECT_THROW(RunInOrder<int>(
                     workers, 25,
                     [](int i) {
                       if (i == 9)
                         throw std::runtime_error("unreadable");
                       return i;
                     },
                     [&](int i, int &&) { taken.push_back(i); }, {}, ahead),
                 std::runtime_error);
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << ahead;
  }
  int calls = 0;
  RunInOrder<int>(
      workers, 0, [&](int) { return ++calls; }, [&](int, int &&) { ++calls; });
  EXPECT_EQ(calls, 0);
  std::vector<int> taken;
  RunInOrder<int>(
      workers, 5, [](int i) { return i; }, [&](int, int &&r) { taken.push_back(r); });
  EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4}));
}

// A pool of one thread, or none, still runs every job in its place, the start order kept where no
// thread is to be had; a job that runs jobs of its own on its pool gets them on its own thread.
TEST(Workers, OfOneThreadOrNoneRunEveryJob) {
  const std::vector<int> order{2, 0, 3, 1};
  for (int threads : {0, 1}) {
    Workers workers(threads);
    EXPECT_EQ(workers.size(), 0) << threads; // the calling thread does the jobs
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> begun, taken;
    RunInOrder<int>(
        workers, 4,
        [&](int i) {
          EXPECT_EQ(std::this_thread::get_id(), caller);
          begun.push_back(i);
          return i;
        },
        [&](int i, int &&) { taken.push_back(i); }, order);
    EXPECT_EQ(begun, order) << threads;
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3})) << threads;
  }
  Workers workers(2);
  std::vector<int> inner;
  RunInOrder<int>(
      workers, 2,
      [&](int i) {
        int sum = 0;
        const std::thread::id self = std::this_thread::get_id();
        RunInOrder<int>(
            workers, 3,
            [&](int k) {
              EXPECT_EQ(std::this_thread::get_id(), self);
              return k;
            },
            [&](int, int &&k) { sum += k; });
        return i * 10 + sum;
      },
      [&](int, int &&r) { inner.push_back(r); });
  EXPECT_EQ(inner, (std::vector<int>{3, 13}));
}
