#include "flightlog/overview_track.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace skalorin::flightlog {

using sk_common::KoordPoint;

namespace {

constexpr double kRadPerDegree = 3.14159265358979323846 / 180.0;

std::uint64_t Bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Slot of a value in a direct-mapped memory of 2^bits slots.
std::size_t Slot(double v, int bits) {
  return std::size_t((Bits(v) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

// A slightly generous square of the angle (radians) between two positions: dlat² + cos·cos·dlon².
// For angles below 0.01 it is the true square within a relative 1e-4, which is all that the skip
// rule in farther() relies on.
double RoughAngle2(const KoordPoint &a, const KoordPoint &b) {
  const double dlat = (a.lat - b.lat) * kRadPerDegree;
  const double dlon = (a.lon - b.lon) * kRadPerDegree;
  return dlat * dlat + double(a.cosLat) * double(b.cosLat) * dlon * dlon;
}

// Differences up to this many radians keep RoughAngle2 within its bound.
constexpr double kRoughLimit = 0.01;
// Farthest points closer than about 6 m leave too small a margin for the skip rule.
constexpr double kRoughSmallest = 1e-12;
// A position skips the exact test when its rough square is this much below the farthest one,
// and becomes the candidate when it is this much above.
constexpr double kRoughMargin = 1e-3;
// Candidates lie this much within the longest distance (beyond it the distance is 0).
constexpr double kCandidateLimit =
    (30000.0 / sk_common::kEarthRadius) * (30000.0 / sk_common::kEarthRadius) * (1 - kRoughMargin);

// Whether two positions lie within kRoughLimit of each other in latitude and longitude.
bool Nearby(const KoordPoint &a, const KoordPoint &b) {
  return std::fabs(a.lat - b.lat) * kRadPerDegree <= kRoughLimit &&
         std::fabs(a.lon - b.lon) * kRadPerDegree <= kRoughLimit;
}

} // namespace

OverviewTrack::Memory &OverviewTrack::ThreadMemory() {
  // Zeroed once per thread, not once per flight: a folder's flights are read one after another on
  // a few threads.
  thread_local const std::unique_ptr<Memory> memory = std::make_unique<Memory>();
  return *memory;
}

OverviewTrack::OverviewTrack() : memory_(ThreadMemory()), number_(++memory_.tracks) {
  if (number_ == 0) // after 2^32 tracks the count wraps; 0 stays the mark of an empty entry
    number_ = ++memory_.tracks;
}

KoordPoint OverviewTrack::point(double lat, double lon) {
  return KoordPoint(lat, lon, latitudes_);
}

long double OverviewTrack::cosine(const KoordPoint &a, const KoordPoint &b) const {
  const long double delta = sk_common::KoordLonDelta(a, b);
  CosEntry &e = memory_.cosines[Slot(double(delta), kCosBits)];
  if (e.track != number_ || !(e.delta == delta)) // a NaN never matches and is worked out every time
    e = {delta, sk_common::KoordLonCosine(delta), number_};
  return sk_common::KoordCosine(a, b, e.cosine);
}

void OverviewTrack::start(double lat, double lon) {
  started_ = true;
  home_ = previous_ = point(lat, lon);
}

void OverviewTrack::add(double lat, double lon) {
  // A position like the one before (a record between two GPS fixes) adds no step and no new
  // distance from the start point.
  if (lat == previous_.lat && lon == previous_.lon)
    return;
  const KoordPoint here = point(lat, lon);
  farther(here);
  stepCosines_[std::size_t(waiting_++)] = cosine(previous_, here);
  if (waiting_ == kBatch)
    addSteps();
  previous_ = here;
}

void OverviewTrack::addSteps() const {
  double distances[kBatch];
  for (int i = 0; i < waiting_; ++i)
    distances[i] = sk_common::KoordDistance(stepCosines_[std::size_t(i)]);
  for (int i = 0; i < waiting_; ++i)
    route_ += distances[i];
  waiting_ = 0;
}

// The greatest distance from the start point. Only a point farther away than the farthest so far
// (a smaller cosine) can raise it, so most records need no arccos. A point well inside the
// farthest one by the rough measure has, with a wide margin over the rounding of the exact
// cosines, the greater cosine and needs no exact test either; a point well beyond it (and well
// within the longest distance, where the distance grows with the angle) becomes the candidate,
// measured only when the order of a later point against it is in doubt.
void OverviewTrack::farther(const KoordPoint &here) {
  if (here.lat == home_.lat && here.lon == home_.lon)
    return;
  const double rough = RoughAngle2(home_, here);
  const double reference = hasCandidate_ ? candidateRough_ : farthestRough_;
  if (reference >= 0 && rough <= reference * (1 - kRoughMargin))
    return;
  if (reference >= 0 && rough >= reference * (1 + kRoughMargin) && rough <= kCandidateLimit &&
      Nearby(home_, here)) {
    hasCandidate_ = true;
    candidate_ = here;
    candidateRough_ = rough;
    return;
  }
  settleCandidate();
  if (farthestRough_ >= 0 && rough <= farthestRough_ * (1 - kRoughMargin))
    return;
  measureFarther(here, rough);
}

void OverviewTrack::settleCandidate() const {
  if (!hasCandidate_)
    return;
  hasCandidate_ = false;
  measureFarther(candidate_, candidateRough_);
}

void OverviewTrack::measureFarther(const KoordPoint &here, double rough) const {
  const long double c = cosine(home_, here);
  if (c >= farthestCosine_)
    return;
  const double distance = sk_common::KoordDistance(c);
  if (distance > maxDistance_) {
    maxDistance_ = distance;
    farthestCosine_ = c;
    farthestRough_ = Nearby(home_, here) && rough >= kRoughSmallest ? rough : -1;
  }
}

} // namespace skalorin::flightlog
