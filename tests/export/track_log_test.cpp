/*
 * Pins down how coordinate fields and times become track text, and which coordinates count as
 * positions. Fixed tables cover the borders, and seeded random values are compared with the
 * general formatters FormatFloat and FormatDateTime, so the direct routines have to match them
 * character for character. The last test passes both the written text and its number to the
 * position checks, because eight-decimal rounding can move a value across a limit.
 */
#include "export/track_log.h"

#include "export/gpx_document.h"

#include "model/format.h"
#include "model/sk_common.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <random>

using namespace skalorin::exporter;
using skalorin::model::FormatDateTime;
using skalorin::model::FormatFloat;

TEST(TrackLog, CoordinateTextIsTheEightDecimalFormOfTheField) {
  struct Case {
    const char *field, *text;
  };
  // A number too large for degrees counts as 1e-7 degree: 481234567 becomes 48.12345670, while
  // 180.99999999 stays as it is. Text that is no number gives zero.
  const std::vector<Case> cases = {
      {"48.0863073", "48.08630730"},
      {" -11.2807921 ", "-11.28079210"},
      {"0.5", "0.50000000"},
      {"-0.0000001", "-0.00000010"},
      {"48.123456789", "48.12345679"},
      {"4.81234567E8", "48.12345670"},
      {"481234567", "48.12345670"},
      {"-112807921", "-11.28079210"},
      {"abc", "0.00000000"},
      {"048.5", "48.50000000"},
      {"12.", "12.00000000"},
      {"180.99999999", "180.99999999"},
      {"123456789.1234567", "12.34567891"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CoordText(QByteArray(c.field)).text, c.text) << c.field;
  // The direct form agrees with the general formatter on every plain decimal.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> digits(0, 9), decimals(1, 8), whole(0, 180);
  for (int i = 0; i < 2000; ++i) {
    // Odd rounds are negative, so fields such as "-0.5" can occur and the sign must survive a zero
    // whole part.
    QByteArray field = (i % 2 ? "-" : "") + QByteArray::number(whole(random)) + ".";
    for (int d = decimals(random); d > 0; --d)
      field += char('0' + digits(random));
    const double v = skalorin::sk_common::StrToFloatN(field);
    if (std::fabs(v) <= 181)
      ASSERT_EQ(CoordText(field).text, FormatFloat(u"0.00000000", v)) << field.constData();
  }
}

TEST(TrackLog, UtcStampsAsTheFormatterWritesThem) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> day(2.0, 80000.0);
  // The second time lies about 0.09 ms before midnight, where rounding to milliseconds reaches the
  // next day; the last is 1.5 ms past 06:00, halfway between two milliseconds.
  std::vector<double> times = {43597.5, 43597.999999999, 43597.0000000001, 1.5 / 86400000.0 + 43597.25};
  for (int i = 0; i < 2000; ++i)
    times.push_back(day(random));
  for (double t : times) {
    ASSERT_EQ(UtcStampMs(t), FormatDateTime(u"yyyy-mm-dd'T'hh:nn:ss.zzz'Z'", t)) << t;
    ASSERT_EQ(UtcStamp(t), FormatDateTime(u"yyyy-mm-dd'T'hh:nn:ss'Z'", t)) << t;
  }
}

TEST(TrackLog, PositionsAreJudgedAsTheirTextsAreWritten) {
  // Each field as the writers write it (eight decimals), and whether the GPX schema (longitude below
  // 180) and the globe (up to 180) take it as a longitude, and as a latitude.
  struct Case {
    const char *field;
    bool gpxLon, globeLon, lat;
  };
  // The written text decides: 180.000000004 is above 180 but is written 180.00000000, so the globe
  // takes it and GPX does not.
  const std::vector<Case> cases = {
      {"11.5", true, true, true},
      {"179.99999999", true, true, false},
      {"179.999999999", false, true, false}, // written as 180.00000000
      {"180", false, true, false},
      {"180.000000004", false, true, false},
      {"180.00000001", false, false, false},
      {"-180.000000004", true, true, false},
      {"-180.00000001", false, false, false},
      {"90.000000004", true, true, true},
      {"-90.00000001", true, true, false},
      {"1800000010", false, false, false}, // 180.000001 degrees in 1e-7
  };
  for (const Case &c : cases) {
    QByteArray text;
    const double value = AppendCoordText(text, QByteArray(c.field));
    // Latitude comes first in both checks; holding it at 0 leaves the longitude alone to decide.
    EXPECT_EQ(IsGpxPosition("0", 0, text, value), c.gpxLon) << c.field;
    EXPECT_EQ(OnTheGlobe(u"0", 0, QString::fromLatin1(text), value), c.globeLon) << c.field;
    EXPECT_EQ(IsGpxPosition(text, value, "0", 0), c.lat) << c.field;
  }
}
