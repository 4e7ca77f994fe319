#pragma once

// The row readers' worker threads over a log read a block at a time: the workers go on with the
// lines of the next block while the calling thread takes the results of the one before in line
// order, so that no block ends in a pause of the workers.

#include "flightlog/overview_workers.h"
#include "model/line_list.h"
#include "model/log_blocks.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace skalorin::exporter {

// Lines a worker reads at a time.
inline constexpr qsizetype kRowChunk = 2048;

// Reads the log's lines from line `first` on, in chunks of kRowChunk lines on the worker threads:
// parse(lines, begin, end) gives the result of a block's lines [begin, end) on a worker;
// take(lines, blockFirst, begin, result) gets the results on this thread in line order (blockFirst:
// the number in the file of the block's first line). Two blocks are held at a time, with the
// results of their chunks: the one being taken and the next. A job's exception is raised here when
// its turn comes.
template <typename Chunk, typename Parse, typename Take>
void ReadRowChunks(model::LogBlocks &log, qsizetype first, Parse parse, Take take) {
  struct Job {
    std::shared_ptr<const model::LineList> lines;
    qsizetype blockFirst, begin, end;
    bool opensBlock; // the block's first job
    std::optional<Chunk> result;
    std::exception_ptr error;
    bool done = false;
  };
  std::vector<std::unique_ptr<Job>> jobs; // in line order; a taken job keeps nothing
  std::size_t handedOut = 0;
  bool allAdded = false, stop = false;
  std::mutex mutex;
  std::condition_variable work, done;

  // Adds the jobs of the log's block and moves the log on; a block without lines to read is passed.
  const auto addBlock = [&] {
    while (!allAdded) {
      auto lines = std::make_shared<const model::LineList>(log.take());
      const qsizetype blockFirst = log.first(), end = lines->size();
      bool added = false;
      {
        const std::lock_guard lock(mutex);
        for (qsizetype begin = std::max<qsizetype>(first - blockFirst, 0); begin < end; begin += kRowChunk) {
          jobs.push_back(std::make_unique<Job>(
              Job{lines, blockFirst, begin, std::min(end, begin + kRowChunk), !added, std::nullopt, {}}));
          added = true;
        }
      }
      const bool more = log.next();
      {
        const std::lock_guard lock(mutex);
        allAdded = !more;
      }
      work.notify_all();
      if (added)
        return;
    }
  };
  const auto run = [&](Job &job) {
    try {
      job.result.emplace(parse(*job.lines, job.begin, job.end));
    } catch (...) {
      job.error = std::current_exception();
    }
  };
  const auto worker = [&] {
    std::unique_lock lock(mutex);
    while (true) {
      work.wait(lock, [&] { return stop || handedOut < jobs.size() || allAdded; });
      if (stop || handedOut == jobs.size())
        return;
      Job &job = *jobs[handedOut++];
      lock.unlock();
      run(job);
      lock.lock();
      job.done = true;
      done.notify_all();
    }
  };

  addBlock();
  // The workers begin on the first block while the next one is read.
  std::vector<std::thread> pool;
  try {
    const int threads = flightlog::WorkerCount(int(log.estimatedLines() / kRowChunk + 1));
    for (int t = 0; t < threads && threads > 1; ++t)
      pool.emplace_back(worker);
  } catch (const std::system_error &) {
    // No more threads to be had: those started (or this one) do the jobs.
  }
  std::exception_ptr failure;
  try {
    addBlock(); // one block ahead of the one being taken
    for (std::size_t taken = 0;; ++taken) {
      std::unique_lock lock(mutex);
      if (pool.empty() && handedOut == taken && taken < jobs.size()) {
        Job &job = *jobs[handedOut++]; // no workers: this thread reads the chunk itself
        lock.unlock();
        run(job);
        lock.lock();
        job.done = true;
      }
      done.wait(lock, [&] { return taken < jobs.size() ? jobs[taken]->done : allAdded; });
      if (taken == jobs.size())
        break;
      Job &job = *jobs[taken];
      lock.unlock();
      if (job.error)
        std::rethrow_exception(job.error);
      if (job.opensBlock && taken > 0)
        addBlock(); // the block before is taken: the workers get the one after this
      take(*job.lines, job.blockFirst, job.begin, *job.result);
      job.result.reset();
      job.lines.reset();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  {
    const std::lock_guard lock(mutex);
    stop = true;
  }
  work.notify_all();
  for (std::thread &t : pool)
    t.join();
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace skalorin::exporter
