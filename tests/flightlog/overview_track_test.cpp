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

// Straight out from the start point in steps of `step` degrees of latitude, to `far` degrees, and
// back: the farthest point is the last one of the way out, unless that lies beyond the longest
// distance (0.27 degrees).
Points OutAndHome(double step, double far) {
  Points out;
  for (double d = 0; d < far; d += step)
    out.push_back({Grid(47.5 + d), Grid(8.3 + d / 4)});
  for (std::size_t i = out.size(); i-- > 0;)
    out.push_back(out[i]);
  return out;
}

// Out north to 25 km, then to the point due east that lies just nearer (by less than a grid step),
// then home. Far out, the rough measure of the angle overrates an east-west distance against a
// north-south one: it takes the eastern point for the farther.
Points NorthThenEast() {
  const double lat = 47.5, lon = 8.3,
               north = Grid(lat + 25000.0 / sk_common::kEarthRadius * 180 / 3.141592653589793);
  Points out;
  for (double d = lat; d < north; d += 1e-3)
    out.push_back({Grid(d), lon});
  out.push_back({north, lon});
  const double farthest = sk_common::DeltaKoord(lat, lon, north, lon);
  double east = lon + (north - lat) / std::cos(lat * 3.141592653589793 / 180);
  while (sk_common::DeltaKoord(lat, lon, lat, Grid(east)) < farthest)
    east += 1e-7;
  while (sk_common::DeltaKoord(lat, lon, lat, Grid(east)) >= farthest)
    east -= 1e-7;
  out.push_back({lat, Grid(east)});
  out.push_back({lat, lon + 1e-5});
  return out;
}

// Around the pole and across it, a kilometre from it: small distances, longitudes half the world apart.
Points AroundThePole() {
  Points out;
  for (int k = 0; k < 3000; ++k)
    out.push_back({Grid(89.99 + 0.005 * std::sin(k * 0.013)), Grid(std::fmod(k * 0.37, 360.0) - 180)});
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
                    TrackCase{"jumps", Jumps},
                    TrackCase{"straight_out", [] { return OutAndHome(1e-4, 0.2); }},
                    TrackCase{"out_beyond_the_longest_distance", [] { return OutAndHome(1e-3, 0.35); }},
                    TrackCase{"north_then_east", NorthThenEast}, TrackCase{"around_the_pole", AroundThePole},
                    TrackCase{"out_in_tiny_steps", [] { return OutAndHome(1e-7, 2e-4); }}),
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
