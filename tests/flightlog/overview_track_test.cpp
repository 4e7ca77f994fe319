#include <gtest/gtest.h>

#include "flightlog/overview_track.h"
#include "model/sk_common.h"

#include <functional>
#include <random>
#include <utility>
#include <vector>

using namespace skalorin;
using flightlog::OverviewTrack;

namespace {

using Points = std::vector<std::pair<double, double>>;

// Positions on a grid of 1e-7 degree, as the logs give them.
double Grid(double degrees) {
  return double(std::llround(degrees * 1e7)) / 1e7;
}

// Random steps of up to `step` degrees from (lat, lon); `hover` of them stay where they are.
Points Walk(double lat, double lon, double step, double hover, unsigned seed, int count = 3000) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> move(-step, step), chance(0, 1);
  Points out;
  for (int i = 0; i < count; ++i) {
    if (chance(rng) >= hover) {
      lat += move(rng);
      lon += move(rng);
    }
    out.push_back({Grid(lat), Grid(lon)});
  }
  return out;
}

// Out along a line and back on the same positions.
Points OutAndBack() {
  Points out;
  for (int i = 0; i < 1500; ++i)
    out.push_back({Grid(48.1 + 3e-6 * i), Grid(11.2 + 4e-6 * i)});
  for (int i = 1499; i >= 0; --i)
    out.push_back(out[std::size_t(i)]);
  return out;
}

// A walk with jumps of half a degree (beyond every distance) and back.
Points Jumps() {
  Points out = Walk(50.0, 7.0, 2e-5, 0.3, 7);
  for (std::size_t i = 500; i < out.size(); i += 500)
    out[i].first += 0.5;
  return out;
}

struct TrackCase {
  const char *name;
  std::function<Points()> points;
};

void PrintTo(const TrackCase &c, std::ostream *os) {
  *os << c.name;
}

class OverviewTrackTest : public testing::TestWithParam<TrackCase> {};

// The route and the greatest distance of DeltaKoord, position by position.
std::pair<double, double> Reference(const Points &points) {
  double route = 0, farthest = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto [lat, lon] = points[i];
    route += sk_common::DeltaKoord(points[i - 1].first, points[i - 1].second, lat, lon);
    farthest = std::max(farthest, sk_common::DeltaKoord(points[0].first, points[0].second, lat, lon));
  }
  return {route, farthest};
}

// The route and the greatest distance are exactly those of DeltaKoord position by position.
TEST_P(OverviewTrackTest, GivesTheDistancesOfDeltaKoord) {
  const Points points = GetParam().points();
  OverviewTrack track;
  track.start(points[0].first, points[0].second);
  for (std::size_t i = 1; i < points.size(); ++i)
    track.add(points[i].first, points[i].second);
  const auto [route, farthest] = Reference(points);
  EXPECT_EQ(track.route(), route);
  EXPECT_EQ(track.maxDistance(), farthest);
  EXPECT_GT(farthest, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, OverviewTrackTest,
    testing::Values(TrackCase{"walk", [] { return Walk(48.086, 11.28, 3e-5, 0, 1); }},
                    TrackCase{"hovering", [] { return Walk(-33.9, 151.2, 2e-7, 0.6, 2); }},
                    TrackCase{"out_and_back", OutAndBack},
                    TrackCase{"near_the_pole", [] { return Walk(89.99, 20.0, 5e-5, 0.2, 3); }},
                    TrackCase{"across_the_date_line", [] { return Walk(10.0, 179.9995, 1e-4, 0.1, 4); }},
                    TrackCase{"jumps", Jumps}),
    [](const testing::TestParamInfo<TrackCase> &info) { return std::string(info.param.name); });

// Tracks on one thread share the memory of sines and cosines: two read side by side, and one
// begun after them over the same positions, each give their own distances.
TEST(OverviewTrack, TracksOnOneThreadKeepTheirOwnDistances) {
  const Points a = Walk(48.086, 11.28, 3e-5, 0.3, 11), b = Walk(48.086, 11.28, 3e-5, 0.3, 12);
  auto follow = [](OverviewTrack &track, const Points &points, std::size_t i) {
    if (i == 0)
      track.start(points[0].first, points[0].second);
    else
      track.add(points[i].first, points[i].second);
  };
  OverviewTrack first, second;
  for (std::size_t i = 0; i < a.size(); ++i) {
    follow(first, a, i);
    follow(second, b, i);
  }
  OverviewTrack again;
  for (std::size_t i = 0; i < b.size(); ++i)
    follow(again, b, i);
  for (const auto &[track, points] : {std::pair{&first, &a}, {&second, &b}, {&again, &b}}) {
    const auto [route, farthest] = Reference(*points);
    EXPECT_EQ(track->route(), route);
    EXPECT_EQ(track->maxDistance(), farthest);
  }
}

} // namespace

namespace {

// The route asked for between the positions, at any count of them, is that of the positions so far.
TEST(OverviewTrack, RouteOfThePositionsSoFar) {
  const Points points = Walk(48.086, 11.28, 3e-5, 0.3, 21);
  OverviewTrack track;
  track.start(points[0].first, points[0].second);
  double route = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    track.add(points[i].first, points[i].second);
    route +=
        sk_common::DeltaKoord(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second);
    if (i % 37 == 0 || i < 3)
      ASSERT_EQ(track.route(), route) << i;
  }
  EXPECT_EQ(track.route(), route);
}

} // namespace
