#include <gtest/gtest.h>

#include "model/datetime.h"
#include "support/zone_guard.h"

#include <QByteArray>

#include <algorithm>
#include <ctime>
#include <vector>

using namespace skalorin::model;

TEST(DateTime, EncodeDecodeRoundTrip) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1970, 1, 1), kUnixEpoch);
  EXPECT_EQ(EncodeDate(2019, 5, 12), 43597);
  EXPECT_EQ(EncodeDate(2019, 2, 29), 0);
  EXPECT_EQ(EncodeDate(2020, 2, 29), 43890);
  const DateTimeParts p = DecodeDateTime(EncodeDate(2019, 5, 12) + EncodeTime(14, 3, 7, 250));
  EXPECT_EQ(p.year, 2019);
  EXPECT_EQ(p.month, 5);
  EXPECT_EQ(p.day, 12);
  EXPECT_EQ(p.hour, 14);
  EXPECT_EQ(p.minute, 3);
  EXPECT_EQ(p.second, 7);
  EXPECT_EQ(p.msec, 250);
  // 23:59:59.9996 rounds into the next day.
  EXPECT_EQ(DecodeDateTime(43597.9999999999).day, 13);
  EXPECT_DOUBLE_EQ(FromUnixTime(86400), kUnixEpoch + 1);
  const DateTimeParts before = DecodeDateTime(-1.25);
  EXPECT_EQ(before.day, 29);
  EXPECT_EQ(before.hour, 6);
  EXPECT_EQ(FormatDateTime(u"hh:nn:ss", -0.5), QStringLiteral("12:00:00")); // a negative span of 12 h
}

TEST(ZeitToDT, SelectorsAndPatterns) {
  const double t = EncodeDate(2019, 5, 12) + EncodeTime(14, 3, 7, 250);
  const struct {
    const char *text;
    int selector;
    double expected;
  } cases[] = {
      {"20190512 14:03:07:250", 5, 43597.5855005787},
      {"20190512 14:03:07:250", 1, t},
      {"20190512 14:03:07:250", 13, 0},
      {"2019-05-12 14:03:07.250", 13, t},
      {"2019-05-12 14:03:07.250", 5, 0},
      {"2019-05-12 14:03:07", 90, EncodeDate(2019, 5, 12) + EncodeTime(14, 3, 7, 0)},
      {"14:03:07", 91, EncodeTime(14, 3, 7, 0)},
      {"20190512 14:03:07:250,85", 5, t}, // text after the pattern is not read
      {"20191332 14:03:07:250", 5, 0},    // no such date
      {"20190512 25:03:07:250", 5, 0},
      {"", 5, 0},
      {"Datum", 5, 0},
      {"2019051", 5, 0},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(ZeitToDT(c.text, c.selector), c.expected, 1e-9) << c.text << " " << c.selector;
  EXPECT_DOUBLE_EQ(ZeitToDT(QStringLiteral("20190512 14:03:07:250"), 5), t);
  EXPECT_DOUBLE_EQ(ZeitToDT(QByteArrayView("20190512 14:03:07:250"), 5), t);
  EXPECT_LT(ZeitToDT("14:03:07", 91), 1.0); // date part 0
}

TEST(ZeitToDT, GroundStationFormReadsAsThePatternReaderDoes) {
  const char *texts[] = {"20190512 14:03:07:250", "20000229 00:00:00:000",  "19990228 23:59:59:999",
                         "20190229 10:00:00:000", "20190512 24:00:00:000",  "20190512 14:60:07:250",
                         "20190512 14:03:60:250", "20190512 14:03:07:2500", "20190512 14:03:07:25",
                         "20190512-14:03:07:250", "2019051214:03:07:250",   "00000512 14:03:07:250",
                         "18000101 12:00:00:000", "18991230 12:00:00:000",  "18991229 06:00:00:000"};
  for (const char *t : texts)
    EXPECT_EQ(ZeitToDT(t, 5), ScanDateTime("yyyymmdd hh:nn:ss:zzz", t)) << t;
}

// The ground-station stamps of many dates and times and every text one character away from them,
// read in turn (the date of the stamp before is kept between them) and in reverse.
TEST(ZeitToDT, EveryStampNearTheGroundStationFormReadsAsThePatternReaderDoes) {
  std::vector<QByteArray> texts;
  const char *bases[] = {"20190512 14:03:07:250", "20000229 00:00:00:000", "19991231 23:59:59:999",
                         "18991230 00:00:00:001", "18991229 06:00:00:000", "00010101 00:00:00:000",
                         "99991231 23:59:59:999", "20240101 09:09:09:009", "21000228 12:30:45:678"};
  const char changes[] = {'0', '1', '2', '3', '5', '9', ' ', ':', '.', '-', '+', 'a', '\x7f', '\xff', '\0'};
  for (const char *base : bases) {
    const QByteArray b(base);
    texts.push_back(b);
    texts.push_back(b + ",15.2");
    for (qsizetype cut = 0; cut < b.size(); ++cut)
      texts.push_back(b.left(cut));
    for (qsizetype at = 0; at < b.size(); ++at)
      for (char c : changes) {
        QByteArray t = b;
        t[at] = c;
        texts.push_back(t);
      }
  }
  // Stamps of the same date one after another, as in a log.
  for (int ms = 0; ms < 86400000; ms += 3599999)
    texts.push_back(QByteArray("20190512 ") + QByteArray::number(100 + ms / 3600000).right(2) + ':' +
                    QByteArray::number(100 + ms / 60000 % 60).right(2) + ':' +
                    QByteArray::number(100 + ms / 1000 % 60).right(2) + ':' +
                    QByteArray::number(1000 + ms % 1000).right(3));
  for (int pass = 0; pass < 2; ++pass) {
    for (const QByteArray &t : texts) {
      const std::string_view text(t.constData(), std::size_t(t.size()));
      const double kept = ScanDateTime("yyyymmdd hh:nn:ss:zzz", text);
      EXPECT_EQ(ZeitToDT(text, 5), kept) << t.toStdString();
      EXPECT_EQ(ZeitToDT(QByteArrayView(t), 1), kept) << t.toStdString();
    }
    std::reverse(texts.begin(), texts.end());
  }
}

TEST(ZeitToDT, BreezeAndroidTimesAreUtcMovedByTheRulesOfTheirDate) {
  ZoneGuard zone("Europe/Berlin");
  const double summer = EncodeDate(2019, 7, 1) + EncodeTime(12, 0, 0, 0);
  const double winter = EncodeDate(2019, 1, 1) + EncodeTime(12, 0, 0, 0);
  EXPECT_DOUBLE_EQ(ZeitToDT("2019-07-01 12:00:00", 90, false), summer);
  EXPECT_NEAR(ZeitToDT("2019-07-01 12:00:00", 90, true), summer + 2.0 / 24, 1e-9);
  EXPECT_NEAR(ZeitToDT("2019-01-01 12:00:00", 90, true), winter + 1.0 / 24, 1e-9);
  // The Android mark moves Breeze times only.
  EXPECT_DOUBLE_EQ(ZeitToDT("2019-07-01 12:00:00.000", 13, true), summer);
}

TEST(ZeitToDT, FixedOffsetZone) {
  ZoneGuard zone("UTC-2"); // POSIX: two hours ahead of UTC
  EXPECT_NEAR(ZeitToDT("2019-05-12 14:03:07", 90, false), EncodeDate(2019, 5, 12) + EncodeTime(14, 3, 7, 0),
              1e-9);
  EXPECT_NEAR(ZeitToDT("2019-05-12 14:03:07", 90, true), EncodeDate(2019, 5, 12) + EncodeTime(16, 3, 7, 0),
              1e-9);
  EXPECT_NEAR(LocalToUTC(EncodeDate(2019, 5, 12) + EncodeTime(16, 3, 7, 0)),
              EncodeDate(2019, 5, 12) + EncodeTime(14, 3, 7, 0), 1e-9);
}

TEST(DateFromPrefix, KeyDateOrToday) {
  const double now = EncodeDate(2021, 3, 4) + EncodeTime(15, 30, 0, 0);
  EXPECT_EQ(DateFromPrefix(u"2019-05-12_10-20-30", now), EncodeDate(2019, 5, 12));
  EXPECT_EQ(DateFromPrefix(u"Flug_2019-05-12", now), EncodeDate(2021, 3, 4));
  EXPECT_EQ(DateFromPrefix(u"2019-05", now), EncodeDate(2021, 3, 4));
  EXPECT_EQ(DateFromPrefix(u"2019-13-12xxxxxx", now), EncodeDate(2021, 3, 4));
}

TEST(FormatDateTime, NnIsMinutesMmIsMonth) {
  const double t = EncodeDate(2019, 5, 2) + EncodeTime(4, 3, 7, 25);
  const struct {
    const char16_t *pattern;
    const char16_t *expected;
  } cases[] = {
      {u"yyyy-mm-dd hh:nn:ss", u"2019-05-02 04:03:07"},
      {u"hh:mm", u"04:05"}, // mm stays the month
      {u"yyyymmdd hh:nn:ss:zzz", u"20190502 04:03:07:025"},
      {u"yyyy-mm-dd\"T\"hh:nn:ss.zzz\"Z\"", u"2019-05-02T04:03:07.025Z"},
      {u"d.m.yy h:n:s", u"2.5.19 4:3:7"},
      {u"'Flug' dd", u"Flug 02"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FormatDateTime(QStringView(c.pattern), t), QString::fromUtf16(c.expected));
}

TEST(ScanDateTime, RoundTripsTheFormatter) {
  const double t = EncodeDate(2018, 12, 31) + EncodeTime(23, 59, 58, 999);
  EXPECT_NEAR(
      ScanDateTime("yyyymmdd hh:nn:ss:zzz", FormatDateTime(u"yyyymmdd hh:nn:ss:zzz", t).toStdString()), t,
      1e-9);
  EXPECT_EQ(ScanDateTime("yyyy-mm-dd", "2018/12/31"), 0);
  // Before 1899-12-30 the time of day still belongs to the day that was read.
  const char *before = "18000101 12:00:00:000";
  EXPECT_EQ(FormatDateTime(u"yyyymmdd hh:nn:ss:zzz", ScanDateTime("yyyymmdd hh:nn:ss:zzz", before)),
            QString::fromLatin1(before));
  EXPECT_EQ(FormatDateTime(u"yyyy-mm-dd hh:nn", FromQDateTime(QDateTime(QDate(1800, 1, 1), QTime(12, 0)))),
            QStringLiteral("1800-01-01 12:00"));
}

TEST(LocalZoneSpan, HoldsFromOneChangeOfTheZoneToTheNext) {
  ZoneGuard zone("Europe/Berlin");
  const LocalZoneSpan summer = LocalZoneSpanAt(EncodeDate(2019, 7, 1) + EncodeTime(12, 0, 0, 0));
  EXPECT_EQ(summer.offsetMs, 2 * 3600000);
  // The hour skipped in spring and the hour that comes twice in autumn lie outside.
  EXPECT_NEAR(summer.from, EncodeDate(2019, 3, 31) + EncodeTime(3, 0, 0, 0), 1e-9);
  EXPECT_NEAR(summer.until, EncodeDate(2019, 10, 27) + EncodeTime(2, 0, 0, 0), 1e-9);
  const LocalZoneSpan winter = LocalZoneSpanAt(EncodeDate(2019, 12, 1));
  EXPECT_EQ(winter.offsetMs, 3600000);
  EXPECT_NEAR(winter.from, EncodeDate(2019, 10, 27) + EncodeTime(3, 0, 0, 0), 1e-9);
  EXPECT_NEAR(winter.until, EncodeDate(2020, 3, 29) + EncodeTime(2, 0, 0, 0), 1e-9);
  // A time of the twice-coming hour has a span of its own minute.
  const LocalZoneSpan twice = LocalZoneSpanAt(EncodeDate(2019, 10, 27) + EncodeTime(2, 30, 20, 0));
  EXPECT_NEAR(twice.until - twice.from, 1.0 / 1440, 1e-9);
}

TEST(UtcClock, GivesEveryTimeAsLocalToUTCDoes) {
  // Zones with daylight saving (Berlin; Lord Howe, which moves by half an hour; Sao Paulo, which gave
  // it up in 2019), one without, and POSIX rules.
  const char *zones[] = {"Europe/Berlin", "Australia/Lord_Howe",       "America/Sao_Paulo", "UTC",
                         "UTC-2",         "CET-1CEST,M3.5.0,M10.5.0/3"};
  const auto text = [](DateTime t) { return FormatDateTime(u"yyyy-mm-dd hh:nn:ss.zzz", t).toStdString(); };
  // Bit for bit: a writer's text of the time cannot tell them apart.
  for (const char *name : zones) {
    SCOPED_TRACE(name);
    ZoneGuard zone(name);
    std::vector<DateTime> times;
    // Two years in steps of a little under half an hour; every few seconds from 22:00 to 04:00 around
    // each night in them that a zone changes in; summer and winter in turn (each by its date's rules).
    for (DateTime t = EncodeDate(2018, 10, 1); t < EncodeDate(2020, 12, 1);
         t += (29 * 60 + 13.25) / kSecsPerDay)
      times.push_back(t);
    for (const DateTime day : {EncodeDate(2019, 3, 31), EncodeDate(2019, 10, 27), EncodeDate(2019, 4, 7),
                               EncodeDate(2019, 10, 6), EncodeDate(2019, 2, 17), EncodeDate(2018, 11, 4)})
      for (int s = -2 * 3600; s < 4 * 3600; s += 3)
        times.push_back(day + (s + 0.25) / kSecsPerDay);
    for (int i = 0; i < 200; ++i)
      times.push_back((i % 2 ? EncodeDate(2019, 7, 1) : EncodeDate(2019, 1, 1)) + i / 1440.0);
    UtcClock clock;
    for (const DateTime t : times)
      ASSERT_EQ(clock.toUtc(t), LocalToUTC(t)) << text(t);
    EXPECT_EQ(clock.toUtc(0), 0);
  }
}
