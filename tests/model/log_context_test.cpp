/*
 * Checks that a LogContext derives its column numbers from fModeColumn, and that vehicle type,
 * cleaning setting and record text together decide whether a record is skipped.
 */
#include <gtest/gtest.h>

#include "model/log_context.h"

using namespace skalorin::model;

TEST(LogContext, ColumnsFollowTheFlightModeColumn) {
  LogContext ctx;
  EXPECT_EQ(ctx.vehicleTypeColumn(), 19);
  EXPECT_EQ(ctx.errorFlagsColumn(), 20);
  EXPECT_EQ(ctx.compassStatusColumn(), 16);
  EXPECT_EQ(ctx.gpsAccColumn(), 21);
  // Vehicle type is expected two columns after the flight mode, so 18 gives 20.
  ctx.fModeColumn = 18;
  EXPECT_EQ(ctx.vehicleTypeColumn(), 20);
}

TEST(LogContext, E7RecordsAreSkippedOnlyInHPlusFilesWithCleaning) {
  const QByteArrayView line("20190512 14:03:07:250,85,16.2,0,12.5,4.81234567E8,1.15E7");
  const struct {
    int vehicleType;
    bool clean;
    bool skipped;
  } cases[] = {{10, true, true}, {10, false, false}, {5, true, false}, {1, true, false}, {14, true, false}};
  for (const auto &c : cases) {
    LogContext ctx;
    ctx.vehicleType = c.vehicleType;
    ctx.settings.cleanHPlus = c.clean;
    EXPECT_EQ(ctx.skipsE7Record(line), c.skipped) << c.vehicleType;
    // Without coordinates in exponent form the record stays, even for type 10 with cleaning.
    EXPECT_FALSE(ctx.skipsE7Record("20190512 14:03:07:250,85,16.2"));
  }
}
