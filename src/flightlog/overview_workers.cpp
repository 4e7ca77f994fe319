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

int WorkerCount(int count) {
  // Every core the machine offers: the scan is bound by the work on the lines, not by the disk,
  // and each thread holds only a window of its file.
  return std::clamp(QThread::idealThreadCount(), 1, std::max(count, 1));
}

} // namespace skalorin::flightlog
