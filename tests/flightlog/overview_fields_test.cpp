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
