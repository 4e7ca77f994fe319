#include "model/quick_trig.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace skalorin::model {

namespace {

// Two doubles worked on side by side (in the quick sine and cosine, the sine in one lane and the
// cosine in the other: the sum of the angle's anchor and its offset is the same sum for both, with
// the roles of the anchor's sine and cosine exchanged).
using Pair = double __attribute__((vector_size(16)));

template <typename T> T Splat(double v) {
  if constexpr (std::is_same_v<T, double>)
    return v;
  else
    return T{v, v};
}

// A number as the unevaluated sum of two doubles (about 106 bits), and the exact steps that build
// it: the sum and the product of two doubles with their rounding errors. The same for pairs, lane
// by lane.
template <typename T> struct Two { T hi, lo; };
using DD = Two<double>;
using DDPair = Two<Pair>;

template <typename T> Two<T> QuickTwoSum(T a, T b) { // |a| >= |b|
  const T s = a + b;
  return {s, b - (s - a)};
}

template <typename T> Two<T> TwoSum(T a, T b) {
  const T s = a + b;
  const T bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

template <typename T> Two<T> TwoProduct(T a, T b) {
  const T p = a * b;
#ifdef __FMA__
  if constexpr (std::is_same_v<T, double>)
    return {p, std::fma(a, b, -p)};
#endif
  // Dekker: every partial product below is exact.
  const T split = Splat<T>(134217729.0); // 2^27 + 1
  const T ta = split * a, tb = split * b;
  const T ah = ta - (ta - a), al = a - ah;
  const T bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

template <typename T> Two<T> Add(Two<T> a, Two<T> b) {
  Two<T> s = TwoSum(a.hi, b.hi);
  s.lo += a.lo + b.lo;
  return QuickTwoSum(s.hi, s.lo);
}

DD Mul(DD a, DD b) {
  DD p = TwoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return QuickTwoSum(p.hi, p.lo);
}

DD Add(DD a, double b) {
  DD s = TwoSum(a.hi, b);
  s.lo += a.lo;
  return QuickTwoSum(s.hi, s.lo);
}

// Sine and cosine of k/64, k = 0..51 (tools/gen_trig_anchors.py).
struct Anchor {
  double sinHi, sinLo, cosHi, cosLo;
};
constexpr Anchor kAnchors[] = {
    {0x0.0p+0, 0x0.0p+0, 0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63, 0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55},
    {0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60, 0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55},
    {0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59, 0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56},
    {0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59, 0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55},
    {0x1.3facb12d1755bp-4, -0x1.921915299468bp-58, 0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57},
    {0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60, 0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55},
    {0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58, 0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57},
    {0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59, 0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55},
    {0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57, 0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58},
    {0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57, 0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55},
    {0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57, 0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55},
    {0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59, 0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55},
    {0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58, 0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57},
    {0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57, 0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57},
    {0x1.db9e15fb5a5d0p-3, -0x1.32e20d6cc6fc2p-57, 0x1.f20073086649fp-1, 0x1.b940416c1984bp-56},
    {0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57, 0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55},
    {0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56, 0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59},
    {0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56, 0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55},
    {0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57, 0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55},
    {0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63, 0x1.e733ea0193d40p-1, -0x1.6428b3546ce13p-55},
    {0x1.4a00c9b0f3d20p-2, 0x1.823ba6bb08eadp-56, 0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55},
    {0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57, 0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58},
    {0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56, 0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55},
    {0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57, 0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58},
    {0x1.85e7a12826949p-2, 0x1.8a40e9b5face0p-56, 0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55},
    {0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56, 0x1.d653f073e4040p-1, -0x1.76236434bec37p-55},
    {0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58, 0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56},
    {0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56, 0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55},
    {0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57, 0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57},
    {0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57, 0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56},
    {0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56, 0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa880p-57},
    {0x1.eaee8744b05f0p-2, -0x1.789b43c9b027dp-58, 0x1.c1528065b7d50p-1, -0x1.892111312e828p-55},
    {0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58, 0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56},
    {0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55, 0x1.b96eeef58840ep-1, 0x1.45a3cc78fade0p-58},
    {0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55, 0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58},
    {0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55, 0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56},
    {0x1.17c8e5f2eedb0p-1, 0x1.35e57102e2488p-57, 0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55},
    {0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56, 0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57},
    {0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56, 0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55},
    {0x1.2b91dea88421ep-1, -0x1.fa371db216ab0p-55, 0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55},
    {0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55, 0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55},
    {0x1.386597456282bp-1, -0x1.10fada93b07a8p-56, 0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55},
    {0x1.3eb25d36cd53ap-1, -0x1.be570e1570fc0p-58, 0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56},
    {0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55, 0x1.8bb105a5dc900p-1, 0x1.863e03e9474c1p-55},
    {0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61, 0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56},
    {0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55, 0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57},
    {0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58, 0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57},
    {0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55, 0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57},
    {0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55, 0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55},
    {0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55, 0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56},
    {0x1.6e2b77c40bde1p-1, -0x1.0e729857fad53p-56, 0x1.65dc1fdeb8cbap-1, -0x1.97c1b47337c77p-58},
};

// The series of the sine and cosine of d = |x| - k/64 (|d| <= 1/128) to about 2^-100, for the
// table below.
void CoarseSinCos(int k, long double d, DD &sine, DD &cosine) {
  const double dh = double(d);
  const DD dd{dh, double(d - dh)};
  DD d2 = TwoProduct(dd.hi, dd.hi);
  d2.lo += 2 * dd.hi * dd.lo;
  const double z = d2.hi;
  // cos d - 1 = -d²/2 + d⁴/24 - d⁶/720 + d⁸/40320; the terms behind the first need only a double.
  const double cosTail = z * z * (1.0 / 24 - z * (1.0 / 720 - z * (1.0 / 40320)));
  const DD cosMinusOne = Add(DD{-0.5 * d2.hi, -0.5 * d2.lo}, cosTail);
  // sin d = d - d³/6 + d⁵/120 - d⁷/5040 + d⁹/362880.
  const DD cubic = Mul(Mul(dd, d2), DD{0x1.5555555555555p-3, 0x1.5555555555555p-57});
  const double sinTail = dd.hi * z * z * (1.0 / 120 - z * (1.0 / 5040 - z * (1.0 / 362880)));
  const DD sinD = Add(Add(dd, DD{-cubic.hi, -cubic.lo}), sinTail);
  const Anchor &t = kAnchors[k];
  const DD s{t.sinHi, t.sinLo}, c{t.cosHi, t.cosLo};
  const DD sinTerm = Mul(s, sinD);
  sine = Add(s, Add(Mul(s, cosMinusOne), Mul(c, sinD)));
  cosine = Add(c, Add(Mul(c, cosMinusOne), DD{-sinTerm.hi, -sinTerm.lo}));
}

// The fine table the quick functions work from: sine and cosine of k/1024 up to pi/4, each as
// the unevaluated sum of two doubles (about 100 bits).
constexpr int kSteps = 1024;
constexpr long double kLargest = 0.7853981633974483L; // just below pi/4
struct FineAnchor {
  DD sine, cosine;
};
const std::vector<FineAnchor> &FineAnchors() {
  static const std::vector<FineAnchor> table = [] {
    std::vector<FineAnchor> t;
    for (int k = 0; k <= int(kLargest * kSteps) + 1; ++k) {
      const long double x = (long double)k / kSteps;
      const int coarse = int(x * 64 + 0.5L);
      DD s, c;
      CoarseSinCos(coarse, x - (long double)coarse / 64, s, c);
      t.push_back({s, c});
    }
    return t;
  }();
  return table;
}

std::uint64_t Bits(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

double FromBits(std::uint64_t b) {
  double v = 0;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// hi + lo (a value of at least 1/8 to about 100 bits, |lo| at most half a unit of hi) rounded once
// to a long double, unless the exact value lies within `margin` units in the last place of the
// midpoint between two long doubles. The long doubles of hi's binade lie 2^11 to a unit of hi, so
// the rounding only chooses how many of them lo adds; the sum of hi and that many is exact.
bool Rounded(double hi, double lo, double margin, long double &out) {
  const std::uint64_t bits = Bits(hi);
  if ((bits & ((std::uint64_t(1) << 52) - 1)) == 0) // a power of two: lo may lead into the binade below
    return false;
  const int e = int(bits >> 52) - 1023;                                   // hi in [2^e, 2^(e+1))
  const double units = lo * FromBits(std::uint64_t(63 - e + 1023) << 52); // lo in units of 2^(e-63), exact
  constexpr double kRound = 0x1.8p52; // rounds to the nearest integer, ties to even
  const double n = (units + kRound) - kRound;
  if (std::fabs(units - n) > 0.5 - margin)
    return false;
  out = (long double)hi + (long double)(n * FromBits(std::uint64_t(e - 63 + 1023) << 52));
  return true;
}

// Own error of the quick values, below 2^-84, is far below a unit in the last place of every
// result from 1/8 up (2^-66). The platform's sine and cosine of angles beyond 1/8 are off by up to
// about 0.53 units (measured over millions of angles): near a midpoint they may round to the other
// side. Its cosine of angles below 1/2048 rounds correctly (measured likewise).
constexpr double kWideMargin = 0.0625;
constexpr long double kNarrowMargin = 1.0L / 256;
constexpr long double kSmallestResult = 0.125L;
constexpr long double kNearZero = 1.0L / 2048;

} // namespace

namespace {

// Sine and cosine of 1/8 <= ax <= pi/4 to about 100 bits, from the fine table.
DDPair TableSinCos(long double ax) {
  // The angle as a double and its exact rest; its offset d from the anchor k/1024 (|d| <= 2^-11)
  // as the same two parts: both subtractions are exact.
  const double xh = double(ax);
  const double dl = double(ax - (long double)xh);
  const int k = int(xh * kSteps + 0.5);
  const double dh = xh - double(k) / kSteps;
  const FineAnchor &a = FineAnchors()[std::size_t(k)];
  // sin(k + d) = sin k + cos k d + sin k (cos d - 1) + cos k (sin d - d), and
  // cos(k + d) = cos k - sin k d + cos k (cos d - 1) - sin k (sin d - d).
  const Pair anchorHi{a.sine.hi, a.cosine.hi}, anchorLo{a.sine.lo, a.cosine.lo};
  const Pair crossHi{a.cosine.hi, -a.sine.hi}, crossLo{a.cosine.lo, -a.sine.lo};
  // d² exactly enough, cos d - 1 = -d²/2 + d⁴/24 - d⁶/720 and sin d - d = -d³/6 + d⁵/120.
  const DD square2 = TwoProduct(dh, dh);
  const double z = square2.hi;
  const double zRest = square2.lo + 2 * dh * dl;
  const double cosTail = z * z * (1.0 / 24 - z * (1.0 / 720));
  const double sinTail = dh * z * (-1.0 / 6 + z * (1.0 / 120));
  DDPair linear = TwoProduct(crossHi, Splat<Pair>(dh));
  linear.lo += crossHi * dl + crossLo * dh;
  DDPair square = TwoProduct(anchorHi, Splat<Pair>(-0.5 * z));
  square.lo += anchorHi * (cosTail - 0.5 * zRest) + anchorLo * (-0.5 * z) + crossHi * sinTail;
  return Add(DDPair{anchorHi, anchorLo}, Add(linear, square));
}

// The platform's sine and cosine of ax from their values to about 90 bits or more (the platform is
// asked where the rounding is in doubt), with the sign of x.
void RoundedSinCos(const DDPair &value, long double x, long double ax, long double &sine,
                   long double &cosine) {
  long double s = 0, c = 0;
  if (!Rounded(value.hi[0], value.lo[0], kWideMargin, s))
    s = sinl(ax);
  if (!Rounded(value.hi[1], value.lo[1], kWideMargin, c))
    c = cosl(ax);
  sine = x < 0 ? -s : s;
  cosine = c;
}

constexpr bool kExtended =
    std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little;

bool InQuickRange(long double ax) {
  return kExtended && ax <= kLargest && ax >= kSmallestResult; // false for a NaN
}

} // namespace

bool QuickSinCos(long double x, long double &sine, long double &cosine) {
  const long double ax = fabsl(x);
  if (!InQuickRange(ax))
    return false;
  RoundedSinCos(TableSinCos(ax), x, ax, sine, cosine);
  return true;
}

bool NearSinCos::sinCos(long double x, long double &sine, long double &cosine) {
  const long double ax = fabsl(x);
  if (!InQuickRange(ax))
    return false;
  // Both lie in [1/8, pi/4] within 2^-17 of each other: the difference is exact.
  const long double d = ax - anchor_;
  if (!(fabsl(d) <= 0x1p-17L)) { // also the first angle (no anchor yet)
    const DDPair value = TableSinCos(ax);
    anchor_ = ax;
    sinHi_ = value.hi[0];
    sinLo_ = value.lo[0];
    cosHi_ = value.hi[1];
    cosLo_ = value.lo[1];
    RoundedSinCos(value, x, ax, sine, cosine);
    return true;
  }
  // As from the table, with the anchor for k: cos d - 1 = -d²/2 + d⁴/24 and sin d - d = -d³/6 to
  // below 2^-86 for |d| <= 2^-17; only the term cos k d needs more than a double.
  const double dh = double(d); // exact: d has at most 49 significant bits
  const Pair anchorHi{sinHi_, cosHi_}, anchorLo{sinLo_, cosLo_};
  const Pair crossHi{cosHi_, -sinHi_}, crossLo{cosLo_, -sinLo_};
  const double z = dh * dh;
  const double cosMinusOne = z * (-0.5 + z * (1.0 / 24));
  const double sinMinusD = dh * z * (-1.0 / 6);
  DDPair offset = TwoProduct(crossHi, Splat<Pair>(dh));
  offset.lo += crossHi * sinMinusD + crossLo * dh + anchorHi * cosMinusOne;
  RoundedSinCos(Add(DDPair{anchorHi, anchorLo}, offset), x, ax, sine, cosine);
  return true;
}

bool QuickCos(long double x, long double &cosine) {
  if constexpr (std::numeric_limits<long double>::digits != 64) {
    return false;
  } else {
    // Only angles near 0, where the platform rounds correctly: cos x = 1 + (cos x - 1), and the
    // long doubles just below 1 lie 2^-64 apart.
    if (!(fabsl(x) <= kNearZero))
      return false;
    const long double z = x * x;
    const long double cosMinusOne = z * (-0.5L + z * (1.0L / 24 - z * (1.0L / 720)));
    const long double r = 1.0L + cosMinusOne;
    const long double left = (1.0L - r) + cosMinusOne; // exact to far below a unit
    if (fabsl(left) > 0x1p-65L * (1 - 2 * kNarrowMargin))
      return false;
    cosine = r;
    return true;
  }
}

} // namespace skalorin::model
