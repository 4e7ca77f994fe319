#include <gtest/gtest.h>

#include "model/quick_trig.h"
#include "model/sk_common.h"

#include <cmath>
#include <cstdint>
#include <limits>

using namespace skalorin;
using namespace skalorin::model;

namespace {

class Random {
public:
  double next() {
    seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(seed_ >> 11) / 9007199254740992.0;
  }

private:
  std::uint64_t seed_ = 7;
};

constexpr long double kRadPerDegree = 3.141592653589793238462643383279502884L / 180.0L;

} // namespace

// Wherever the quick sine and cosine give a value, it is the platform's to the last bit: angles
// across the whole range, next to the table's anchors, of logged latitudes and of the longitude
// steps between two records.
TEST(QuickTrig, GivesThePlatformsValues) {
  Random random;
  int given = 0, differing = 0;
  for (int i = 0; i < 400000; ++i) {
    long double x = 0;
    switch (i % 4) {
    case 0:
      x = (long double)(random.next() * 1.6 - 0.8);
      break;
    case 1: // a hair beside an anchor k/1024
      x = (long double)int(random.next() * 804) / 1024 + (long double)(random.next() - 0.5) * 1e-9L;
      break;
    case 2: // a latitude with seven decimals, as its point works it out
      x = (long double)(std::round((random.next() * 180 - 90) * 1e7) / 1e7) * kRadPerDegree;
      break;
    default: { // the longitude step between two records
      const double lon = std::round((random.next() * 360 - 180) * 1e7) / 1e7;
      const double next = lon + std::round((random.next() - 0.5) * 4e4) / 1e7;
      x = ((long double)lon - (long double)next) * kRadPerDegree;
      long double c = 0;
      if (QuickCos(x, c)) {
        ++given;
        differing += c != cosl(x);
      }
      continue;
    }
    }
    long double s = 0, c = 0, ps = 0, pc = 0;
    if (QuickSinCos(x, s, c)) {
      ++given;
      sincosl(x, &ps, &pc);
      differing += s != ps || c != pc;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(given, 250000); // and it is the quick way for most of them
}

// Angles worked out from an anchor near them are the platform's too: walks of tiny, usual and
// long steps (past the anchor's reach and out of the range), as a track's latitudes go.
TEST(QuickTrig, NearAnglesGiveThePlatformsValues) {
  Random random;
  NearSinCos near;
  int given = 0, differing = 0;
  long double x = 0.5L;
  for (int i = 0; i < 300000; ++i) {
    const double kind = random.next();
    const double step = kind < 0.5 ? 1e-9 : kind < 0.9 ? 1e-6 : kind < 0.99 ? 7.6e-6 : 0.05;
    x += (long double)((random.next() - 0.5) * 2 * step);
    if (x > 0.9L || x < -0.9L)
      x = 0;
    long double s = 0, c = 0, ps = 0, pc = 0;
    if (near.sinCos(x, s, c)) {
      ++given;
      sincosl(x, &ps, &pc);
      differing += s != ps || c != pc;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(given, 150000);
  long double s = 0, c = 0;
  EXPECT_FALSE(near.sinCos(0.1L, s, c));
  EXPECT_FALSE(near.sinCos(std::numeric_limits<long double>::quiet_NaN(), s, c));
}

TEST(QuickTrig, DeclinesWhatItCannotVouchFor) {
  long double s = 0, c = 0;
  for (long double x : {0.79L, -1.0L, 3.0L, std::numeric_limits<long double>::quiet_NaN(),
                        std::numeric_limits<long double>::infinity()}) {
    EXPECT_FALSE(QuickSinCos(x, s, c)) << double(x);
    EXPECT_FALSE(QuickCos(x, c)) << double(x);
  }
  EXPECT_FALSE(QuickCos(0.001L, c)); // beyond the angles near 0
}

// The points that the distances are measured between keep the sines and cosines they had.
TEST(QuickTrig, PointsAsBefore) {
  Random random;
  constexpr long double kHalfPiHi = 0xc.90fdaa22168c235p-3L, kHalfPiLo = -2.508278806334166011778e-20L;
  int differing = 0;
  for (int i = 0; i < 100000; ++i) {
    const double lat = std::round((random.next() * 180 - 90) * 1e7) / 1e7;
    const sk_common::KoordPoint p(lat, 11.0);
    const long double x = (long double)lat * kRadPerDegree, ax = fabsl(x);
    long double s = 0, c = 0;
    if (ax > kHalfPiHi / 2 && ax <= kHalfPiHi) {
      sincosl((kHalfPiHi - ax) + kHalfPiLo, &c, &s);
      if (x < 0)
        s = -s;
    } else {
      sincosl(x, &s, &c);
    }
    differing += p.sinLat != s || p.cosLat != c;
  }
  EXPECT_EQ(differing, 0);
}
