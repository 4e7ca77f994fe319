#include <gtest/gtest.h>

#include "model/field_picker.h"
#include "model/line_list.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

using namespace skalorin::model;

// The picked fields are those Fields splits, and the count is its count: lines of every length up
// to a few blocks, separators at the ends and side by side, wanted fields near and beyond the
// line's end and beyond the kept range.
TEST(FieldPicker, GivesTheFieldsOfTheSplit) {
  std::uint64_t seed = 3;
  auto next = [&seed](int below) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return int((seed >> 33) % std::uint64_t(below));
  };
  const char alphabet[] = {',', ',', 'a', '7', ' ', ';', '-'};
  Fields fields;
  int compared = 0;
  for (int round = 0; round < 20000; ++round) {
    QByteArray line;
    const int length = next(round % 10 == 0 ? 400 : 120);
    for (int i = 0; i < length; ++i)
      line += alphabet[next(int(sizeof alphabet))];
    const char separator = round % 7 == 0 ? ';' : ',';
    std::vector<int> wanted;
    for (int w = next(6); w >= 0; --w)
      wanted.push_back(next(round % 50 == 0 ? 90 : 40));
    FieldPicker picker;
    for (const int w : wanted)
      picker.want({w});
    // The same picker over several lines, as a reader uses it.
    for (int again = 0; again < 2; ++again) {
      picker.split(line, separator);
      fields.split(line, separator);
      ASSERT_EQ(picker.size(), fields.size()) << line.constData();
      for (const int w : wanted) {
        ASSERT_EQ(picker.at(w), fields.at(w)) << line.constData() << " field " << w;
        ++compared;
      }
      line = line.mid(next(int(line.size()) + 1));
    }
  }
  EXPECT_GT(compared, 100000);
}

TEST(FieldPicker, FieldsNotWantedAreEmpty) {
  FieldPicker picker{1, 3};
  picker.split("a,b,c,d,e");
  EXPECT_EQ(picker.size(), 5);
  EXPECT_EQ(picker.at(1), "b");
  EXPECT_EQ(picker.at(3), "d");
  EXPECT_TRUE(picker.at(2).isEmpty());
  EXPECT_TRUE(picker.at(7).isEmpty());
  EXPECT_TRUE(picker.is(3, "d"));
  picker.split("");
  EXPECT_EQ(picker.size(), 0);
  EXPECT_TRUE(picker.at(1).isEmpty());
}
