#pragma once

#include <QDateTime>
#include <QRandomGenerator>

namespace skalorin::model {

// Where the current time comes from; tests give a fixed one.
class Clock {
public:
  virtual ~Clock() = default;
  // Local wall-clock time.
  virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock : public Clock {
public:
  explicit FixedClock(QDateTime time) : time_(std::move(time)) {}
  QDateTime now() const override { return time_; }
  void set(QDateTime time) { time_ = std::move(time); }

private:
  QDateTime time_;
};

// Where random numbers come from; tests give a fixed sequence.
class RandomSource {
public:
  virtual ~RandomSource() = default;
  // A number from 0 to limit - 1 (0 when limit is not positive).
  virtual int next(int limit) = 0;
};

// Seeded from the clock when it is made.
class SystemRandom : public RandomSource {
public:
  SystemRandom() : generator_(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())) {}
  int next(int limit) override { return limit > 0 ? static_cast<int>(generator_.bounded(limit)) : 0; }

private:
  QRandomGenerator generator_;
};

// Hands out the given values in turn (each held below the limit), then starts again.
class SequenceRandom : public RandomSource {
public:
  explicit SequenceRandom(std::vector<int> values) : values_(std::move(values)) {}
  int next(int limit) override {
    if (limit <= 0 || values_.empty())
      return 0;
    const int v = values_[pos_++ % values_.size()];
    return ((v % limit) + limit) % limit;
  }

private:
  std::vector<int> values_;
  std::size_t pos_ = 0;
};

} // namespace skalorin::model
