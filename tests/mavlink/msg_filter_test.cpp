/*
 * Checks the message filter's item list and the conversion between its ticks and a bit mask, in
 * both directions.
 */
#include "mavlink/msg_filter.h"

#include <gtest/gtest.h>

using namespace skalorin::mavlink;

TEST(MessageFilter, ThirteenItemsInOrder) {
  ASSERT_EQ(MAVmsgItems().size(), 13);
  EXPECT_EQ(MAVmsgItems().first(), QStringLiteral("HEARTBEAT (0)"));
  EXPECT_EQ(MAVmsgItems().last(), QStringLiteral("Extended_SYS_State (245)"));
}

TEST(MessageFilter, MaskAndItems) {
  std::vector<bool> all(13, true);
  // Item k of 13 is bit 13 - k, so the order is reversed: the first item is 8192, the last is 2,
  // and bit 0 belongs to no item. All thirteen give 0x3FFE.
  EXPECT_EQ(MAVmsgMaskFromItems(all), 0x3FFEu);
  EXPECT_EQ(MAVmsgItemsFromMask(MAVmsgDefaultMask, 13), all);
  EXPECT_EQ(MAVmsgItemsFromMask(MAVmsgMaskFromItems(all), 13), all);
  std::vector<bool> noFirst = all;
  noFirst[0] = false;
  EXPECT_EQ(MAVmsgMaskFromItems(noFirst), 0x1FFEu);
  EXPECT_EQ(MAVmsgItemsFromMask(0, 13), std::vector<bool>(13, false));
  std::vector<bool> onlyLast(13, false);
  onlyLast[12] = true;
  EXPECT_EQ(MAVmsgItemsFromMask(2, 13), onlyLast);
  std::vector<bool> onlyFirst(13, false);
  onlyFirst[0] = true;
  EXPECT_EQ(MAVmsgItemsFromMask(8192, 13), onlyFirst);
}
