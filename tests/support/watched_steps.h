#pragma once

#include "model/atomic_file.h"

#include <functional>
#include <utility>

// The steps of a write told to a function: it may fail a step (its errno) or change the folder first.
class WatchedSteps : public skalorin::model::WriteSteps {
public:
  using Watch = std::function<int(skalorin::model::WriteStep, const QString &)>;
  explicit WatchedSteps(Watch watch) : watch_(std::move(watch)) {}
  int before(skalorin::model::WriteStep step, const QString &path) override { return watch_(step, path); }

private:
  Watch watch_;
};
