#include "flightlog/overview_workers.h"

#include <QThread>

#include <algorithm>

namespace skalorin::flightlog {

void DeferredReporter::replayTo(Reporter &to) const {
  for (const Call &call : calls_) {
    switch (call.kind) {
    case Kind::Status:
      to.status(call.number, call.text);
      break;
    case Kind::Log:
      to.log(call.text);
      break;
    case Kind::Error:
      to.logError(call.number, call.text);
      break;
    }
  }
}

std::vector<int> LargestFirst(const std::vector<qint64> &sizes) {
  std::vector<int> order(sizes.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = int(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return sizes[std::size_t(a)] > sizes[std::size_t(b)]; });
  return order;
}

namespace {
// The pool whose thread this is (none on other threads).
thread_local const Workers *ownPool = nullptr;
} // namespace

Workers::Workers(int threads) {
  try {
    for (int t = 0; t < threads && threads > 1; ++t)
      threads_.emplace_back([this] { serve(); });
  } catch (const std::system_error &) {
    // No more threads to be had: those started (or the calling thread) do the jobs.
  }
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  for (std::thread &t : threads_)
    t.join();
}

bool Workers::runsOnThisThread() const {
  return ownPool == this;
}

void Workers::post(const std::function<void()> &task, int copies) {
  {
    std::unique_lock lock(mutex_);
    taken_.wait(lock, [&] { return copies_ == 0; });
    task_ = &task;
    copies_ = copies;
  }
  if (copies == 1)
    wake_.notify_one();
  else
    wake_.notify_all();
}

void Workers::serve() {
  ownPool = this;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return ending_ || copies_ > 0; });
    if (copies_ == 0)
      return; // ending, and nothing left to do
    const std::function<void()> &task = *task_;
    if (--copies_ == 0)
      taken_.notify_all();
    lock.unlock();
    task();
    lock.lock();
  }
}

int WorkerCount(int count) {
  // Every core the machine offers: the scan is bound by the work on the lines, not by the disk,
  // and each thread holds only a window of its file.
  return std::clamp(QThread::idealThreadCount(), 1, std::max(count, 1));
}

} // namespace skalorin::flightlog
