#pragma once

#include "model/reporter.h"

#include <QString>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

// The overview reads its flights on several threads: each flight's log is read in a context of
// its own, so the files are independent. What a flight reports is kept and passed on in the order
// of the flights, so the caller sees the same messages, in the same order, as from one thread.
namespace skalorin::flightlog {

// Keeps the calls it gets, in their order, for passing them on later.
class DeferredReporter : public Reporter {
public:
  void status(int panel, const QString &text) override { calls_.push_back({Kind::Status, panel, text}); }
  void log(const QString &line) override { calls_.push_back({Kind::Log, 0, line}); }
  void logError(int tag, const QString &text) override { calls_.push_back({Kind::Error, tag, text}); }

  void replayTo(Reporter &to) const;

private:
  enum class Kind { Status, Log, Error };
  struct Call {
    Kind kind;
    int number; // status panel or error tag
    QString text;
  };
  std::vector<Call> calls_;
};

// Threads for `count` independent jobs.
int WorkerCount(int count);

// The jobs by falling size (equal sizes in their order): the start order for RunInOrder.
std::vector<int> LargestFirst(const std::vector<qint64> &sizes);

// Runs work(i) for every i below `count` on `threads` threads and gives each result to take(i, result)
// on the calling thread, in the order of i. An exception of a job is raised here when its turn comes.
// `startOrder` (a permutation of the jobs, or empty for 0, 1, 2, ...) is the order in which the
// threads begin them: the longest first, so that no long job is begun last and runs alone.
// With `ahead` above 0 no job is begun more than `ahead` places in front of the last one taken, so
// that a run of many large results (a document's chunks) holds only a few of them at a time; the jobs
// are then begun in their own order.
template <typename Result, typename Work, typename Take>
void RunInOrder(int count, int threads, Work work, Take take, const std::vector<int> &startOrder = {},
                int ahead = 0) {
  const bool bounded = ahead > 0;
  const bool ordered = !bounded && startOrder.size() == std::size_t(std::max(count, 0));
  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
    bool done = false;
  };
  std::vector<Slot> jobs(std::size_t(std::max(count, 0)));
  std::mutex mutex;
  std::condition_variable doneSignal, roomSignal;
  int next = 0, taken = 0; // jobs begun, jobs taken
  bool stop = false;
  const auto run = [&](int i) {
    std::optional<Result> result;
    std::exception_ptr error;
    try {
      result.emplace(work(i));
    } catch (...) {
      error = std::current_exception();
    }
    const std::lock_guard lock(mutex);
    jobs[std::size_t(i)].result = std::move(result);
    jobs[std::size_t(i)].error = error;
    jobs[std::size_t(i)].done = true;
    doneSignal.notify_all();
  };
  const auto worker = [&] {
    std::unique_lock lock(mutex);
    while (true) {
      roomSignal.wait(lock, [&] { return stop || next >= count || !bounded || next < taken + ahead; });
      if (stop || next >= count)
        return;
      const int k = next++;
      lock.unlock();
      run(ordered ? startOrder[std::size_t(k)] : k);
      lock.lock();
    }
  };
  std::vector<std::thread> pool;
  try {
    for (int t = 0; t < threads && threads > 1; ++t)
      pool.emplace_back(worker);
  } catch (const std::system_error &) {
    // No more threads to be had: those started (or this one) do all the jobs.
  }
  std::exception_ptr failure;
  try {
    if (pool.empty() && !bounded)
      worker(); // every job, in the start order
    for (int i = 0; i < count; ++i) {
      if (pool.empty() && bounded)
        run(i); // each job just before its turn
      std::unique_lock lock(mutex);
      doneSignal.wait(lock, [&] { return jobs[std::size_t(i)].done; });
      Slot slot = std::move(jobs[std::size_t(i)]);
      lock.unlock();
      if (slot.error)
        std::rethrow_exception(slot.error);
      take(i, std::move(*slot.result));
      if (bounded) {
        lock.lock();
        taken = i + 1;
        lock.unlock();
        roomSignal.notify_all();
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  {
    const std::lock_guard lock(mutex);
    stop = true;
  }
  roomSignal.notify_all();
  for (std::thread &t : pool)
    t.join();
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace skalorin::flightlog
