/*
 * Pins the text that the number formatters give, mostly by running tables of input and expected
 * text through them. AppendFixed has no table of its own: its output is compared with that of
 * FormatFloat, so the FormatFloat table is what ties both to fixed texts. The checks are EXPECT,
 * which lets the remaining cases run after a failure. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "model/format.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace skalorin::model;

struct FloatCase {
  const char16_t *pattern;
  double value;
  const char16_t *expected;
};

// Ties are judged on the decimal value, not the binary one: 1.005 is stored slightly below the
// tie, yet "0.00" must give 1.01.
TEST(FormatFloat, PatternsRoundDecimallyHalfAwayFromZero) {
  const FloatCase cases[] = {
      {u"0.0", 1.25, u"1.3"},
      {u"0.0", -1.25, u"-1.3"},
      {u"0.0", 1.24999, u"1.2"},
      {u"0.00", 2.675, u"2.68"}, // 2.67499999... in binary, 2.675 as a decimal
      {u"0.00", 1.005, u"1.01"},
      {u"0.00", 0.125, u"0.13"},
      {u"0.00", -0.004, u"0.00"}, // no "-" before a zero
      {u"0.00", 9.999, u"10.00"},
      {u"0.00000000", 48.1234567, u"48.12345670"},
      {u"0.00000000", -11.5, u"-11.50000000"},
      {u"0.00000000", 0, u"0.00000000"},
      {u"0", 2.5, u"3"},
      {u"0", -2.5, u"-3"},
      {u"0", 123456789012.0, u"123456789012"},
      {u"0.000", 1e-9, u"0.000"},
      {u"#.##", 0.5, u".5"},
      {u"0.##", 3.0, u"3"},
      {u"000", 7, u"007"},
      {u"#,##0.00", 1234567.891, u"1,234,567.89"},
      {u"0.0 'm'", 12.34, u"12.3 m"},
      {u"0.0", std::numeric_limits<double>::quiet_NaN(), u"NAN"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FormatFloat(QStringView(c.pattern), c.value), QString::fromUtf16(c.expected))
        << QString::fromUtf16(c.pattern).toStdString() << " " << c.value;
}

TEST(AppendFixed, GivesTheTextOfFormatFloat) {
  std::vector<double> values = {0,       -0.0,  0.05,    -0.04, 0.95,         9.95,       99.995,  2.675,
                                1.005,   -1.25, 0.5,     -0.5,  1e-20,        123456.785, 7999.99, 1e14 + 0.5,
                                9.99e14, 1e15,  -2.5e16, 1e300, std::nan(""), 1.0 / 0.0};
  // The second term moves values off exact ties and fills the later decimals: i = 6 gives
  // 0.075000006, which is 0.08 with two decimals and 0.07500001 with eight.
  for (int i = -20000; i <= 20000; i += 7)
    values.push_back(i * 0.0125 + i * 1e-9);
  for (const double v : values)
    for (int decimals : {0, 1, 2, 8}) {
      // Zero decimals need their own pattern, since "0." plus no zeros would keep the point.
      const QString pattern =
          decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
      // The leading "x" proves that the text is appended: if the content were replaced, mid(1)
      // would cut off a real character and the comparison would fail.
      QByteArray out = "x";
      AppendFixed(out, v, decimals);
      EXPECT_EQ(QString::fromLatin1(out.mid(1)), FormatFloat(QStringView(pattern), v))
          << v << " " << decimals;
    }
}

// The sum 0.1 + 0.2 is 0.30000000000000004 in binary and shortens to 0.3. The exponent form starts
// at 1E15 and is used for 1.5E-5, while 123456789012345 and 0.0001 stay plain.
TEST(FloatToStr, FifteenSignificantDigits) {
  const struct {
    double value;
    const char *expected;
  } cases[] = {
      {0, "0"},
      {0.1 + 0.2, "0.3"},
      {48.1234567, "48.1234567"},
      {-11.5, "-11.5"},
      {1e20, "1E20"},
      {1.5e-5, "1.5E-5"},
      {0.0001, "0.0001"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1.0 / 3, "0.333333333333333"},
      {100, "100"},
      {2.5e-7, "2.5E-7"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.expected)) << c.value;
}

// Differs from FormatFloat, where 2.5 with pattern "0" gives 3: here it gives 2, and 3.5 gives 4.
// NaN gives 0.
TEST(Round, TiesGoToTheEvenNeighbour) {
  const struct {
    double value;
    std::int64_t expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-0.6, -1}, {98.4, 98}, {NAN, 0}};
  for (const auto &c : cases)
    EXPECT_EQ(Round(c.value), c.expected) << c.value;
}

TEST(IntToHex, DigitsAndTwosComplement) {
  EXPECT_EQ(IntToHex(255, 2), u"FF");
  EXPECT_EQ(IntToHex(10, 4), u"000A");
  // The digit count is a minimum, so a longer number keeps all its digits.
  EXPECT_EQ(IntToHex(0x12345, 2), u"12345");
  // The argument's type sets the length of a negative number: eight digits for a 32-bit int,
  // sixteen for qint64.
  EXPECT_EQ(IntToHex(-1, 2), u"FFFFFFFF");
  EXPECT_EQ(IntToHex(qint64(-1), 1), u"FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(quint8(0xBC), 2), u"BC");
}

// "Höhe: " is six characters but seven bytes in UTF-8, so a width of 10 adds four spaces.
// Precision cuts a string before the width pads it: "%14.13s" keeps 13 characters and adds one
// space.
TEST(Format, WidthsCountCharacters) {
  const struct {
    const char16_t *format;
    // An initializer_list only refers to its elements. They live as long as the array because it
    // is brace-initialized in place; a copy of the list that outlives the array would dangle.
    std::initializer_list<FormatArg> args;
    const char16_t *expected;
  } cases[] = {
      {u"%6d", {42}, u"    42"},
      {u"%6d", {-42}, u"   -42"},
      {u"%6d", {1234567}, u"1234567"},
      {u"%-10s|", {"Beginn: "}, u"Beginn:   |"},
      {u"%-10s|", {"Höhe: "}, u"Höhe:     |"},
      {u"%14.13s", {"Flugzeit gesamt"}, u" Flugzeit gesa"},
      {u"%14.13s", {"Ø 12"}, u"          Ø 12"},
      {u"%7.1f", {12.25}, u"   12.3"},
      {u"%7.1f", {-0.04}, u"    0.0"},
      {u"%7.0f", {1500.5}, u"   1501"},
      {u"%f", {3.14159}, u"3.14"},
      {u"%7.0d", {57}, u"     57"},
      {u"%.3d", {7}, u"007"},
      {u"%x", {255}, u"FF"},
      {u"%u", {-1}, u"4294967295"},
      {u"100%%", {}, u"100%"},
      {u"%s=%d", {"a", 1}, u"a=1"},
      {u"%d", {}, u""},
      // Numbers of a damaged log beyond the 64-bit range: %f shows them, %d holds at the range's end.
      {u"%.0f", {2.03475e19}, u"20347500000000000000"},
      {u"%d", {2.03475e19}, u"9223372036854775807"},
      {u"%d", {-1e300}, u"-9223372036854775808"},
      {u"%d", {std::nan("")}, u"0"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Format(QStringView(c.format), c.args), QString::fromUtf16(c.expected))
        << QString::fromUtf16(c.format).toStdString();
}
