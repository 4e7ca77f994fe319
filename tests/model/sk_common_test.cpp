#include <gtest/gtest.h>

#include "model/sk_common.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

using namespace skalorin::sk_common;

TEST(StrToFloatN, ToleratesLogText) {
  const struct {
    const char *text;
    double expected;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"12.5", 12.5},
      {" 12.5 ", 12.5},
      {"-3", -3},
      {"+3", 3},
      {"12,5", 0}, // the point is the decimal separator, always
      {"4.81234567E8", 48.1234567},
      {"5.1234567E7", 5.1234567},
      {"1.2345678901E9", 123.45678901},
      {"4.8e8", 4.8e8},
      {"1.5E3", 1500},
      {"1.5E", 0},
      {"inf", 0},
      {"-inf", 0},
      {"nan", 0},
      {"1e999", 0},
      {"1e308E8", 0}, // 1e308 times 10 is no finite number
      {"true", 0},
  };
  for (const auto &c : cases) {
    EXPECT_NEAR(StrToFloatN(QByteArrayView(c.text)), c.expected, 1e-9 * std::max(1.0, std::abs(c.expected)))
        << c.text;
    EXPECT_EQ(StrToFloatN(QString::fromLatin1(c.text)), StrToFloatN(QByteArrayView(c.text))) << c.text;
  }
}

TEST(DeltaKoord, MetresInExtendedPrecision) {
  const struct {
    double lat1, lon1, lat2, lon2;
    double expected, tolerance;
  } cases[] = {
      {48, 11, 48, 11, 0, 0},
      {48, 11, 48.0001, 11, 11.11, 0.005},
      {48, 11, 48.000001, 11, 0.111, 0.0005},
      {48, 11, 48.00000001, 11, 0, 0}, // below 0.005 m
      {0, 0, 48, 11, 0, 0},            // beyond 30000 m
      {48, 11, 48.1, 11, 11110.0, 1.0},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(DeltaKoord(c.lat1, c.lon1, c.lat2, c.lon2), c.expected, c.tolerance)
        << c.lat2 << " " << c.lon2;
}

// KoordDistance takes a quicker arccos for short steps where that gives the same double: over many
// cosines, short and long steps and around both limits, it gives what acosl gives.
TEST(DeltaKoord, DistanceOfACosineAsByAcosl) {
  auto byAcosl = [](long double cosine) {
    if (!(cosine >= -1.0L && cosine <= 1.0L))
      return 0.0;
    const long double d = acosl(cosine) * (long double)kEarthRadius;
    return std::isnan(double(d)) || d > 30000.0L || d < 0.005L ? 0.0 : double(d);
  };
  std::uint64_t seed = 99;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(seed >> 11) / 9007199254740992.0;
  };
  const long double limits[] = {0.005L / kEarthRadius, 30000.0L / kEarthRadius, 0.006L};
  int differing = 0;
  for (int i = 0; i < 300000; ++i) {
    // Angles from 1e-10 to 0.01 radians, a third of them within a millionth of a limit.
    long double angle = powl(10.0L, -10.0L + 8.0L * (long double)next());
    if (i % 3 == 0)
      angle = limits[i % 9 / 3] * (1.0L + 1e-6L * ((long double)next() - 0.5L));
    long double cosine = cosl(angle);
    for (int step = i % 5; step > 0; --step) // neighbours in the last place
      cosine = nextafterl(cosine, 0.0L);
    differing += KoordDistance(cosine) != byAcosl(cosine);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(KoordDistance(1.0L), 0);
  EXPECT_EQ(KoordDistance(nextafterl(1.0L, 2.0L)), 0);
  EXPECT_EQ(KoordDistance(-1.0L), byAcosl(-1.0L));
}

TEST(SkCommon, IntegerAndBooleanTexts) {
  EXPECT_EQ(BoolToDouble(u" TRUE "), 1);
  EXPECT_EQ(BoolToDouble(u"False"), -1);
  EXPECT_EQ(BoolToDouble(u"yes"), 0);
  EXPECT_EQ(BoolToDouble(QByteArrayView("true")), 1);
  EXPECT_EQ(KorrBool(u"True"), u"1");
  EXPECT_EQ(KorrBool(u"1"), u"0");
  const struct {
    const char *text;
    int byte;
  } bytes[] = {{"-1", 255}, {"300", 44},
               {"", 0},     {"abc", 0},
               {"7", 7},    {"4294967296", 0},
               {"3.5", 0},  {"0000000000000000000000000000000000000012", 12}}; // longer than any number needs
  for (const auto &c : bytes) {
    EXPECT_EQ(StatusToByte(QByteArrayView(c.text)), c.byte) << c.text;
    EXPECT_EQ(StatusToByte(QString::fromLatin1(c.text)), c.byte) << c.text;
  }
  EXPECT_EQ(StrToIntDef(QByteArrayView(" 12"), 5), 12);
  EXPECT_EQ(StrToIntDef(QByteArrayView("12 "), 5), 5);
  EXPECT_EQ(StrToIntDef(QByteArrayView("+-3"), 5), 5);
  EXPECT_EQ(StrToIntDef(QByteArrayView("-3"), 5), -3);
}

TEST(SkCommon, NumberTexts) {
  EXPECT_EQ(GetFNr(u"  -12.5 m "), u"-12.5");
  EXPECT_EQ(GetFNr(u"abc"), u"0");
  EXPECT_EQ(GetFVal(u" -12.5m"), -12.5);
  EXPECT_EQ(GetFVal(u"1.2.3"), 0);
  EXPECT_EQ(GetFVal(u"Ø 12.5km/h"), 12.5);
  EXPECT_EQ(CleanNum(u"Telemetry_00012.csv"), u"00012");
  EXPECT_EQ(CleanNum(u"abc"), u"");
}

TEST(SkCommon, FileNamesAndPadding) {
  EXPECT_EQ(CleanDN(u"Flug 1: gut?"), u"Flug_1_gut");
  EXPECT_EQ(CleanDN(u"a\"&*/:<>?\\|b"), u"ab");
  EXPECT_EQ(CleanDN(u"Höhe"), u"Höhe");
  EXPECT_EQ(FormSR(u"7", 3), u"  7");
  EXPECT_EQ(FormSR(u"12345", 3), u"12345");
  EXPECT_EQ(FormSR(u"Ø", 3), u"  Ø");
  EXPECT_EQ(IntToStrFL(-42, 5), u"  -42");
  EXPECT_EQ(Tabs(u"ab", u";", 4), u"ab  ;");
  EXPECT_EQ(Tabs(u"Ø", u";", 3), u"Ø  ;");
  EXPECT_EQ(Tabs(u"abcdef", u";", 3), u"abcdef;");
}

TEST(StrToFloatN, PlainDecimalsReadExactlyAsTheGeneralParser) {
  // The quick path for plain decimals must give the very same double as the general parser.
  std::uint64_t seed = 12345;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const int intDigits = int(seed >> 60) % 12, fracDigits = int(seed >> 56 & 15) % 17;
    std::string text = (seed >> 55 & 1) ? "-" : "";
    std::uint64_t r = seed;
    for (int k = 0; k < intDigits; ++k, r /= 10)
      text += char('0' + r % 10);
    if (fracDigits > 0) {
      text += '.';
      for (int k = 0; k < fracDigits; ++k, r = r * 2862933555777941757ULL + 3037000493ULL)
        text += char('0' + (r >> 33) % 10);
    }
    double expected = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), expected);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
      expected = 0; // "" and "-" are no numbers
    ASSERT_EQ(StrToFloatN(QByteArrayView(text.data(), qsizetype(text.size()))), expected) << text;
  }
  // A byte of the text changed to a neighbour of the digits, a blank, a sign or a byte beyond
  // ASCII: read as the general parser reads the text without blanks around it and a plus sign.
  auto general = [](std::string t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
      t.erase(0, 1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
      t.pop_back();
    if (t.size() > 1 && t[0] == '+' && t[1] != '-')
      t.erase(0, 1);
    double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    return res.ec == std::errc() && res.ptr == t.data() + t.size() && std::isfinite(v) ? v : 0.0;
  };
  static constexpr char kOdd[] = {'/', ':', ' ', '\t', 'x', '\xfa', '\xff', '.', '-', '+', '0'};
  for (int i = 0; i < 40000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const int intDigits = int(seed >> 60) % 4, fracDigits = int(seed >> 56 & 15) % 10;
    std::string text = std::to_string(seed % 1000).substr(0, std::size_t(intDigits)) + "." +
                       std::to_string(seed >> 20).substr(0, std::size_t(fracDigits));
    text[std::size_t(seed >> 8) % text.size()] = kOdd[(seed >> 40) % sizeof kOdd];
    ASSERT_EQ(StrToFloatN(QByteArrayView(text.data(), qsizetype(text.size()))), general(text)) << text;
  }
  EXPECT_EQ(StrToFloatN(QByteArrayView("12345678901234567890.5")), 12345678901234567890.5);
  EXPECT_EQ(StrToFloatN(QByteArrayView("0.000000000000000000000000123")), 1.23e-25);
  EXPECT_EQ(StrToFloatN(QByteArrayView("-")), 0);
  EXPECT_EQ(StrToFloatN(QByteArrayView(".")), 0);
  EXPECT_EQ(StrToFloatN(QByteArrayView("1.2.3")), 0);
}

TEST(KoordPoint, SinesOfTheLatitudeAsBySincosl) {
  // Beyond pi/4 they are worked out without sincosl's reduction: within an ulp of it.
  for (double lat = -90; lat <= 90; lat += 0.0137) {
    const skalorin::sk_common::KoordPoint p(lat, 11);
    long double s, c;
    sincosl((long double)lat * (3.141592653589793238462643383279502884L / 180.0L), &s, &c);
    EXPECT_LE(fabsl(p.sinLat - s), 2 * LDBL_EPSILON) << lat;
    EXPECT_LE(fabsl(p.cosLat - c), 2 * LDBL_EPSILON) << lat;
  }
}
