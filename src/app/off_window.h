#pragma once

#include "flightlog/overview_workers.h"
#include "model/reporter.h"

#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <optional>
#include <thread>
#include <utility>

namespace skalorin::app {

// Runs a long step that reads files (a details load, the overview scan) on a thread of its own, so
// that the window keeps painting meanwhile; the caller holds the busy cursor. Input waits until the
// step has ended, as it did while the window thread did the work itself, so nothing the user does
// can change the state the step reads or writes into. What the step reports reaches `window` after
// it, in its order; an exception of the step is raised here.
template <typename Work>
auto RunOffWindow(Reporter &window, Work work) -> decltype(work(std::declval<Reporter &>())) {
  using Result = decltype(work(std::declval<Reporter &>()));
  flightlog::DeferredReporter messages;
  std::optional<Result> result;
  std::exception_ptr error;
  QEventLoop loop;
  std::thread worker([&] {
    try {
      result.emplace(work(messages));
    } catch (...) {
      error = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker.join();
  messages.replayTo(window);
  if (error)
    std::rethrow_exception(error);
  return std::move(*result);
}

} // namespace skalorin::app
