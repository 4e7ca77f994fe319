#pragma once

#include "model/reporter.h"

#include <QString>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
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

// Threads that stay for several runs of jobs: a conversion hands the same pool to the RunInOrder of
// each of its blocks, so that no block starts threads of its own (each new thread takes an allocator
// arena of its own, and the memory freed there stays with it). The pool is not re-entered: a job that
// runs jobs of its own on the same pool gets them on its own thread.
class Workers {
public:
  // Starts `threads` threads, or none for 1 or less (the jobs then run on the calling thread); fewer
  // when no more can be had.
  explicit Workers(int threads);
  // Ends the threads once the tasks handed to them are done.
  ~Workers();
  Workers(const Workers &) = delete;
  Workers &operator=(const Workers &) = delete;

  // The threads running.
  int size() const { return int(threads_.size()); }
  // Whether the calling thread is one of the pool's.
  bool runsOnThisThread() const;
  // Hands the task to `copies` of the threads (each runs it once); the task must stay until the
  // last of them is back from it. A task handed while another one still waits for threads waits
  // for them to have taken it. Nothing is allocated: the run's memory is all the caller's.
  void post(const std::function<void()> &task, int copies);

private:
  void serve();

  std::mutex mutex_;
  std::condition_variable wake_, taken_;
  const std::function<void()> *task_ = nullptr;
  int copies_ = 0; // of task_ not taken yet
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

namespace detail {

// RunInOrder on the threads of `pool`, or where it is null on `threads` threads of its own started
// for the run (none for 1 or less).
template <typename Result, typename Work, typename Take>
void RunInOrderOn(Workers *pool, int threads, int count, Work &work, Take &take,
                  const std::vector<int> &startOrder, int ahead) {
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
  // The pool's threads that take part, and those of them not yet back: the run's state lives here,
  // so the run ends only once every one is back.
  int helpers = pool && !pool->runsOnThisThread() && count > 0 ? std::min(pool->size(), count) : 0;
  int away = helpers;
  std::condition_variable backSignal;
  const auto help = [&] {
    worker();
    const std::lock_guard lock(mutex);
    --away;
    backSignal.notify_all();
  };
  // A reference fits in the function itself: handing the task allocates nothing.
  const std::function<void()> task = std::ref(help);
  if (helpers > 0)
    pool->post(task, helpers);
  std::vector<std::thread> own;
  try {
    for (int t = 0; !pool && t < threads && threads > 1; ++t)
      own.emplace_back(worker);
  } catch (const std::system_error &) {
    // No more threads to be had: those started (or this one) do all the jobs.
  }
  helpers += int(own.size());
  std::exception_ptr failure;
  try {
    if (helpers == 0 && !bounded)
      worker(); // every job, in the start order
    for (int i = 0; i < count; ++i) {
      if (helpers == 0 && bounded)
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
    std::unique_lock lock(mutex);
    stop = true;
    roomSignal.notify_all();
    backSignal.wait(lock, [&] { return away == 0; });
  }
  for (std::thread &t : own)
    t.join();
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace detail

// Runs work(i) for every i below `count` on `threads` threads started for the run (none for 1 or
// less) and gives each result to take(i, result) on the calling thread, in the order of i. An
// exception of a job is raised here when its turn comes. `startOrder` (a permutation of the jobs, or
// empty for 0, 1, 2, ...) is the order in which the threads begin them: the longest first, so that
// no long job is begun last and runs alone. With `ahead` above 0 no job is begun more than `ahead`
// places in front of the last one taken, so that a run of many large results (a document's chunks)
// holds only a few of them at a time; the jobs are then begun in their own order. Without threads
// the calling thread does every job.
template <typename Result, typename Work, typename Take>
void RunInOrder(int count, int threads, Work work, Take take, const std::vector<int> &startOrder = {},
                int ahead = 0) {
  detail::RunInOrderOn<Result>(nullptr, threads, count, work, take, startOrder, ahead);
}

// The same on the threads of a pool (no more of them than there are jobs); a pool without threads,
// or one called from its own thread, leaves every job to the calling thread.
template <typename Result, typename Work, typename Take>
void RunInOrder(Workers &workers, int count, Work work, Take take, const std::vector<int> &startOrder = {},
                int ahead = 0) {
  detail::RunInOrderOn<Result>(&workers, 0, count, work, take, startOrder, ahead);
}

} // namespace skalorin::flightlog
