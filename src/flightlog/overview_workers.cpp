#include "flightlog/overview_workers.h"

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

int WorkerCount(int count) {
  // A few threads already make reading the files the larger part; more only crowd the disk.
  constexpr int kMostThreads = 8;
  const int cores = int(std::thread::hardware_concurrency());
  return std::clamp(std::min(cores, kMostThreads), 1, std::max(count, 1));
}

} // namespace skalorin::flightlog
