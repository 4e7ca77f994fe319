/*
 * Drives two widgets from code, and the radio group by a simulated click too, while signal spies
 * record what they emit. A change made in code must reach the change signal but not the one kept
 * for the user's own action.
 */
#include "app/widgets/color_button.h"
#include "app/widgets/radio_group.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>

#include <functional>

using namespace skalorin::app;

// Every change of the choice is told once, with the new index; a choice that stays is not told.
TEST(RadioGroup, TellsEveryChangeOfTheChoiceOnce) {
  RadioGroup group(QStringLiteral("rgTest"));
  group.setItems({"a", "b", "c"});
  QSignalSpy changed(&group, &RadioGroup::itemIndexChanged);
  QSignalSpy clicked(&group, &RadioGroup::clicked);
  // The cases share one group and build on each other: "same again" needs the 2 that "switch" set,
  // so their order matters.
  const struct {
    const char *name;
    std::function<void()> act;
    QList<int> told;
  } cases[] = {
      {"first choice", [&] { group.setItemIndex(0); }, {0}},
      {"switch", [&] { group.setItemIndex(2); }, {2}},
      {"same again", [&] { group.setItemIndex(2); }, {}},
      {"taken back", [&] { group.setItemIndex(-1); }, {-1}},
      {"out of range", [&] { group.setItemIndex(3); }, {}},
      {"the user's click", [&] { group.findChild<QRadioButton *>("rgTest_1")->click(); }, {1}},
  };
  for (const auto &c : cases) {
    // Emptied for each case, whereas `clicked` runs on through all of them for the total checked
    // at the end.
    changed.clear();
    c.act();
    QList<int> told;
    for (const QList<QVariant> &args : changed)
      told << args.at(0).toInt();
    EXPECT_EQ(told, c.told) << c.name;
  }
  EXPECT_EQ(clicked.count(), 1); // only the user's
}

TEST(ColorButton, TellsEveryChangeOfItsColour) {
  ColorButton button(QStringLiteral("ColorButtonTest"), Qt::yellow);
  QSignalSpy changed(&button, &ColorButton::colorChanged);
  QSignalSpy chosen(&button, &ColorButton::colorChosen);
  button.setButtonColor(Qt::red);
  button.setButtonColor(Qt::red);
  button.setButtonColor(QColor()); // not a colour: kept as it is
  // Fatal on failure, because the next line reads the first recorded signal.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(button.buttonColor(), QColor(Qt::red));
  EXPECT_EQ(chosen.count(), 0);
}
