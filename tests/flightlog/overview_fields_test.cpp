#include <gtest/gtest.h>

#include "flightlog/overview_fields.h"
#include "model/datetime.h"
#include "model/yun_defs.h"

#include <QString>

using namespace skalorin;
using namespace skalorin::flightlog;

// The direct reading gives the very double of BrCoordToFloat, for the usual form and all others.
TEST(BreezeCoordinate, ReadsAsBrCoordToFloat) {
  const char *fields[] = {"481234567", "-481234567", "123456",       "-123456",       "7",
                          "-0",        "0",          "999999999999", "1000000000000", "00000000000012",
                          "",          "-",          " 481234567",   "48.1234567",    "4.81234567E8",
                          "12a",       "-12-3"};
  for (const char *f : fields)
    EXPECT_EQ(BreezeCoordinate(QByteArrayView(f)), yun_defs::BrCoordToFloat(QString::fromLatin1(f))) << f;
}

TEST(IsTrue, AnyCaseWithBlanks) {
  EXPECT_TRUE(IsTrue("true"));
  EXPECT_TRUE(IsTrue(" TRUE\t"));
  EXPECT_FALSE(IsTrue("false"));
  EXPECT_FALSE(IsTrue("tru"));
  EXPECT_FALSE(IsTrue(""));
}

// The same stamp again gives the kept value; any other stamp, long ones too, is read anew.
TEST(StampReader, ReadsAsZeitToDT) {
  StampReader clock(model::kZeitBreeze, true);
  const char *stamps[] = {"2019-05-12 14:00:00",
                          "2019-05-12 14:00:00",
                          "2019-05-12 14:00:01",
                          "",
                          "2019-05-12 14:00:01 and a long text after the stamp",
                          "2019-05-12 14:00:01",
                          "x"};
  for (const char *s : stamps)
    EXPECT_EQ(clock.read(QByteArrayView(s)), model::ZeitToDT(QByteArrayView(s), model::kZeitBreeze, true))
        << s;
}

// Ground-station stamps keep the day of the one before, and the second of the one before: every
// stamp reads as ZeitToDT reads it, after a stamp of the same second, of the same day, of another
// day, or of no valid day or time.
TEST(StampReader, GroundStationStampsAsZeitToDT) {
  StampReader clock(5);
  const char *stamps[] = {"20190512 14:00:00:000",
                          "20190512 14:00:00:250",
                          "20190512 23:59:59:999",
                          "20190513 00:00:00:000",
                          "18991230 12:00:00:000",
                          "18991230 12:00:00:001",
                          "18991229 06:00:00:000",
                          "18991229 06:00:00:999",
                          "00010101 00:00:00:001",
                          "20190231 10:00:00:000",
                          "20190231 10:00:00:500",
                          "20190512 10:00:00:000",
                          "20190512 24:00:00:000",
                          "20190512 24:00:00:500",
                          "20190512 10:60:00:000",
                          "20190512 10:00:60:000",
                          "20190512 10:00:60:001",
                          "20190512 10:00:59:000",
                          "20190512 10:00:59:09",
                          "20190512 10:00:59:0:9",
                          "20190512 10:00:59:\xff" "00",
                          "20190512 10:00:00:000 trailing",
                          "20190512 8:00:00:000",
                          " 20190512 10:00:00:000",
                          "2019051x 10:00:00:000",
                          "20190512 1x:00:00:000",
                          "20190512 10:0x:00:000",
                          "20190512 10:00:0x:000",
                          "20190512 10:00:00:00x",
                          "20190512 10:00:00:0/0",
                          "20190512 10:00:00:0:0",
                          "20190512-10:00:00:000",
                          "20190512 10.00:00:000",
                          "20190512 10:00:00",
                          "",
                          "\xff\xff\xff\xff\xff\xff\xff\xff 10:00:00:000"};
  for (const char *s : stamps)
    EXPECT_EQ(clock.read(QByteArrayView(s)), model::ZeitToDT(QByteArrayView(s), 5)) << s;
}

// Texts of every length up to the longest kept are the same only byte for byte, wherever they
// differ; a number field like the one before gives its value again.
TEST(NumberReader, ReadsAsStrToFloatN) {
  const QByteArray base = "123456789012345678901234"; // the longest text kept
  for (qsizetype n = 0; n <= base.size(); ++n) {
    const QByteArray a = base.left(n);
    EXPECT_TRUE(SameBytes(a.data(), QByteArray(a).data(), n));
    for (qsizetype i = 0; i < n; ++i) {
      QByteArray b = a;
      b[i] = 'x';
      EXPECT_FALSE(SameBytes(a.data(), b.data(), n)) << n << " " << i;
    }
  }
  NumberReader numbers;
  const char *fields[] = {"12.5",
                          "12.5",
                          "12.50",
                          "1e3",
                          "1e3",
                          "",
                          "",
                          "abc",
                          "12345678901234567890.5",
                          "12345678901234567890.5",
                          "12345678901234567890123456.5",
                          "12345678901234567890123456.5",
                          "-0",
                          "0"};
  for (const char *f : fields)
    EXPECT_EQ(numbers.read(QByteArrayView(f)), sk_common::StrToFloatN(QByteArrayView(f))) << f;
  // A field the record does not have is a view without data.
  EXPECT_EQ(numbers.read(QByteArrayView()), 0);
  EXPECT_EQ(numbers.read(QByteArrayView()), 0);
}

// Records split as model::Fields splits them: separators at the edges of the blocks read at once,
// at both ends, side by side, lines of every length up to beyond the most fields kept.
TEST(RecordFields, SplitAsFields) {
  std::vector<QByteArray> lines{"", ",", "a", ",,", "a,b", "abc,", ",abc", "1;2;3"};
  std::uint64_t seed = 5;
  for (int length = 1; length <= 200; ++length)
    for (int kind = 0; kind < 3; ++kind) {
      QByteArray line(length, 'x');
      for (int i = 0; i < length; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int chance = kind == 0 ? 5 : kind == 1 ? 2 : 1; // one in 5, every other, every byte
        if ((seed >> 33) % chance == 0)
          line[i] = ',';
      }
      lines.push_back(line);
    }
  for (int at : {0, 15, 16, 17, 31, 32, 47, 48, 63, 64, 65, 127, 128})
    lines.push_back(QByteArray(at, 'y') + ',' + QByteArray(20, 'z'));
  RecordFields record;
  model::Fields fields;
  for (const QByteArray &line : lines)
    for (const char separator : {',', ';'}) {
      record.split(line, separator);
      fields.split(line, separator);
      ASSERT_EQ(record.size(), fields.size()) << line.constData();
      for (qsizetype i = -1; i <= fields.size(); ++i)
        EXPECT_EQ(record[i], fields[i]) << line.constData() << " " << i;
    }
}
