#pragma once

// Jobs on worker threads whose results are taken in order on the calling thread, as
// flightlog::RunInOrder runs them, but with the workers held at most `ahead` jobs in front of the
// take: a run of many results (a document's chunks) holds only a few of them at a time.

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace skalorin::exporter {

// Runs work(i) for every i below `count` on `threads` threads and gives each result to
// take(i, result) on the calling thread in the order of i. A job's exception is raised here when its
// turn comes.
template <typename Result, typename Work, typename Take>
void RunInOrderAhead(int count, int threads, int ahead, Work work, Take take) {
  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
    bool done = false;
  };
  std::vector<Slot> results(std::size_t(std::max(count, 0)));
  std::mutex mutex;
  std::condition_variable doneSignal, roomSignal;
  int next = 0, taken = 0;
  bool stop = false;
  const auto run = [&](int i) {
    Slot &slot = results[std::size_t(i)];
    try {
      slot.result.emplace(work(i));
    } catch (...) {
      slot.error = std::current_exception();
    }
  };
  const auto worker = [&] {
    std::unique_lock lock(mutex);
    while (true) {
      roomSignal.wait(lock, [&] { return stop || next >= count || next < taken + ahead; });
      if (stop || next >= count)
        return;
      const int i = next++;
      lock.unlock();
      run(i);
      lock.lock();
      results[std::size_t(i)].done = true;
      doneSignal.notify_all();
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
    for (int i = 0; i < count; ++i) {
      std::unique_lock lock(mutex);
      if (pool.empty() && next == i) {
        next++; // no workers: this thread does the job itself
        lock.unlock();
        run(i);
        lock.lock();
        results[std::size_t(i)].done = true;
      }
      doneSignal.wait(lock, [&] { return results[std::size_t(i)].done; });
      Slot slot = std::move(results[std::size_t(i)]);
      lock.unlock();
      if (slot.error)
        std::rethrow_exception(slot.error);
      take(i, std::move(*slot.result));
      lock.lock();
      taken = i + 1;
      lock.unlock();
      roomSignal.notify_all();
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

} // namespace skalorin::exporter
