#pragma once

#include "model/quick_trig.h"
#include "model/sk_common.h"

#include <QtGlobal>

#include <array>

// The GPS track of one flight as the overview measures it: the route (the sum of the steps from
// position to position) and the greatest distance from the start point, both by DeltaKoord's
// extended-precision arithmetic. The costly long-double trigonometry is done only where a result
// can depend on it, a latitude's from the one before, and a longitude difference met before reuses
// its values.
namespace skalorin::flightlog {

class OverviewTrack {
public:
  OverviewTrack();

  bool started() const { return started_; }
  // The start point; later positions are measured from it.
  void start(double lat, double lon);
  // The next position of the track (after start()).
  void add(double lat, double lon);

  // The route of the positions so far.
  double route() const {
    addSteps();
    return route_;
  }
  // The greatest distance from the start point so far.
  double maxDistance() const {
    settleCandidate();
    return maxDistance_;
  }

private:
  sk_common::KoordPoint point(double lat, double lon);
  long double cosine(const sk_common::KoordPoint &a, const sk_common::KoordPoint &b) const;
  void farther(const sk_common::KoordPoint &here);
  void measureFarther(const sk_common::KoordPoint &here, double rough) const;
  void settleCandidate() const;

  // A direct-mapped memory of the longitude-difference cosines: a hovering or returning drone
  // meets the same steps again and again. It belongs to the thread and is handed from track to
  // track without being cleared: an entry counts only for the track whose number it carries.
  struct CosEntry {
    long double delta, cosine;
    quint32 track;
  };
  static constexpr int kCosBits = 10;
  static constexpr std::size_t kCosSlots = std::size_t(1) << kCosBits;
  struct Memory {
    std::array<CosEntry, kCosSlots> cosines{};
    quint32 tracks = 0; // tracks begun on this thread; entries of number 0 are empty
  };
  static Memory &ThreadMemory();
  Memory &memory_;
  quint32 number_;
  // The latitudes' sines and cosines, each from those of a latitude near it.
  model::NearSinCos latitudes_;

  bool started_ = false;
  sk_common::KoordPoint home_, previous_;
  // The farthest point so far; asking for the distance measures what waits (below).
  mutable double maxDistance_ = 0;
  // The route's steps wait in a batch for their distances: worked out one after another in a loop
  // that does not wait for the sum, they overlap in the processor. The sum keeps their order.
  // Asking for the route adds what waits.
  void addSteps() const;
  static constexpr int kBatch = 64;
  mutable std::array<long double, kBatch> stepCosines_;
  mutable int waiting_ = 0;
  mutable double route_ = 0;
  mutable long double farthestCosine_ = 2; // above every cosine: no farthest point yet
  mutable double farthestRough_ = -1;      // RoughAngle2 of the farthest point; below 0: not usable
  // A point that is, by the rough measure, certainly farther than the farthest one and within the
  // longest distance: its exact distance waits until a point comes whose order against it is in
  // doubt, or the distance is asked for. A drone flying away from its start point measures only
  // the last point of the way out.
  mutable bool hasCandidate_ = false;
  mutable sk_common::KoordPoint candidate_;
  mutable double candidateRough_ = 0;
};

} // namespace skalorin::flightlog
