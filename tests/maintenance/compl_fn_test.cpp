/*
 * Checks the suffix that ComplFN appends to a name for each type: date and time, date, seconds or
 * a random number, and nothing for a type outside 0 to 3. Scripted random values make the numbers
 * exact.
 */
#include "maintenance/compl_fn.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace skalorin;
using maintenance::ComplFN;

TEST(ComplFN, SuffixByType) {
  const QDateTime t(QDate(2019, 5, 12), QTime(14, 3, 7, 999));
  model::SequenceRandom random({4711});
  struct Case {
    int type;
    const char *expected;
  };
  // Type 3 adds 10000 to the scripted 4711. The 999 milliseconds are cut off, not rounded up to
  // second 08.
  const Case cases[] = {{0, "FlightLog2019-05-12_140307"},
                        {1, "FlightLog2019-05-12"},
                        {2, "FlightLog1557669787"},
                        {3, "FlightLog14711"},
                        {-1, "FlightLog"},
                        {4, "FlightLog"}};
  for (const Case &c : cases)
    EXPECT_EQ(ComplFN("FlightLog", t, c.type, random), QString::fromLatin1(c.expected)) << c.type;
}

TEST(ComplFN, PosixTimeIsTheWallClockAsItStands) {
  model::SequenceRandom random({0});
  EXPECT_EQ(ComplFN("", QDateTime(QDate(1970, 1, 1), QTime(0, 0)), 2, random), QStringLiteral("0"));
  // The same wall-clock time gives the same number in any zone.
  const QDateTime berlin(QDate(2022, 7, 1), QTime(12, 0), QTimeZone("Europe/Berlin"));
  // Noon in Berlin is 10:00 UTC in July, so counting real instants would put the two 7200 seconds
  // apart.
  const QDateTime utc(QDate(2022, 7, 1), QTime(12, 0), QTimeZone::utc());
  EXPECT_EQ(ComplFN("", berlin, 2, random), ComplFN("", utc, 2, random));
  EXPECT_EQ(ComplFN("", utc, 2, random), QStringLiteral("1656676800"));
}

TEST(ComplFN, RandomNumberHasFiveDigitsAndNeverReaches99999) {
  // A call takes one value, so the checks follow this order; 89999 would make 99999 and comes out
  // as 10000.
  model::SequenceRandom random({0, 89998, 89999});
  const QDateTime t = QDateTime::currentDateTime();
  EXPECT_EQ(ComplFN("", t, 3, random), QStringLiteral("10000"));
  EXPECT_EQ(ComplFN("", t, 3, random), QStringLiteral("99998"));
  EXPECT_EQ(ComplFN("", t, 3, random), QStringLiteral("10000")); // held below the limit
  model::SystemRandom system;
  for (int i = 0; i < 200; ++i) {
    const int n = ComplFN("", t, 3, system).toInt();
    EXPECT_GE(n, 10000);
    EXPECT_LE(n, 99998);
  }
}
