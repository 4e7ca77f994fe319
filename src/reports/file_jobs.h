#pragma once

#include "flightlog/overview_workers.h"

// Files of a folder tree worked on one by one, each on its own: on several threads where there is
// more than one to have, the results handed on in file order on the calling thread. With one
// thread every file is taken up as soon as it is done, so the caller sees each file finish.
namespace skalorin::reports {

template <typename Result, typename Work, typename Take>
void ForEachFile(int count, int threads, Work work, Take take) {
  if (threads <= 1) {
    for (int i = 0; i < count; ++i)
      take(i, work(i));
    return;
  }
  flightlog::RunInOrder<Result>(count, threads, work, take);
}

} // namespace skalorin::reports
