/*
 * Checks the small helpers for singletons, slots, pools, geometry, strings and times, largely by
 * pairs of input and expected output picked at the edges of each rule. The object tests build
 * scenes and run frames, since destruction shows only after a frame. The time tests rely on the
 * test clock standing at kStartTime, noon on 2024-01-01.
 */
#include "engine/scene/component_types.h"
#include "engine/storage/prefs.h"
#include "foundation/util/c_utility.h"
#include "foundation/util/color_tool.h"
#include "foundation/util/game_util.h"
#include "foundation/util/math_utils.h"
#include "foundation/util/mono_singleton.h"
#include "foundation/util/object_pool.h"
#include "foundation/util/slot_list.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_util.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {

struct SlotCell : Component {};

// Asks for the instance while that instance is still being created. It must get itself back, not
// set off a second creation.
struct SelfSeeker : MonoSingleton<SelfSeeker> {
  void OnCreate() override { found = Instance(); }
  Ref<SelfSeeker> found;
};

namespace {

using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, ASceneSingletonComesBackFresh) {
  const Ref first = SelfSeeker::Instance();
  EXPECT_EQ(first->found, first);
  first->Object().Destroy();
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(SelfSeeker::Instance().Object().Name(), "SelfSeeker");
}

TEST_F(HelpersTest, SlotsAreHiddenAndReusedNeverDestroyed) {
  // The type has to be registered before Build meets its name in the JSON.
  ComponentTypes::Add<SlotCell>();
  SceneObject& list = Build(
      R"({"children": [{"name": "title"}, {"name": "cell", "components": {"SlotCell": {}}}]})");
  SlotList<SlotCell> slots;
  slots.Init(list.Find("cell")->Get<SlotCell>(), list, true);
  const auto shownAt = [&](int count) {
    slots.SetCount(count);
    std::string shown;
    // GetSlot returns null past the last slot, which ends the loop. Hidden slots still count, so
    // "x--" means three slots with one shown.
    for (int i = 0; slots.GetSlot(i); ++i)
      shown += slots.GetSlot(i)->Object().IsActive() ? 'x' : '-';
    return shown;
  };
  EXPECT_EQ(shownAt(3), "xxx");
  EXPECT_EQ(shownAt(1), "x--");
  EXPECT_EQ(shownAt(4), "xxxx");
  // The title is child 0 and the original cell is child 1, which serves as slot 0. Child 3 is
  // therefore slot 2.
  EXPECT_EQ(slots.GetSlotIndex(list.Child(3).Get<SlotCell>()), 2);
  EXPECT_FALSE(slots.GetSlot(-1));
}

TEST_F(HelpersTest, APooledListComesBackEmptyWithItsMemory) {
  std::vector<int> list = ListPool<int>::Get();
  list.assign(100, 1);
  // Kept only for comparison: the same address after Get shows that the buffer went through the
  // pool and was not allocated anew.
  const int* memory = list.data();
  ListPool<int>::Release(std::move(list));
  const std::vector<int> again = ListPool<int>::Get();
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(again.data(), memory);
}

TEST_F(HelpersTest, Geometry) {
  using enum Direction;
  // The sectors are uneven. Right ends between 22 and 23 degrees on either side, while Left begins
  // between 134 and 136, which makes it about twice as wide.
  const std::pair<float, Direction> directions[] = {
      {-22, Right}, {23, UpRight},    {90, Up},    {134, UpLeft},   {136, Left},
      {-136, Left}, {-134, DownLeft}, {-90, Down}, {-23, DownRight}};
  for (const auto& [degrees, direction] : directions) {
    const Vec2 to(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
    EXPECT_EQ(CUtility::Math::GetDirection(Vec2(0), to), direction) << degrees;
  }
  EXPECT_THAT(CUtility::Math::RotateWithAxis(kForward, -kRight) * kForward, IsNear(-kRight));
  // Picks the larger of x and y by magnitude and keeps its sign; the 5 in z is ignored.
  EXPECT_EQ(CUtility::Math::GetAxisAbsRTZero({0.001f, -0.002f, 5}), -0.002f);

  std::vector<Vec3> points{{0, 1, 0}, {1, 3, 0}, {2, 2, 0}};
  CUtility::Mono::SortVector3(points, 1, false);
  EXPECT_THAT(points, ElementsAre(Vec3(1, 3, 0), Vec3(2, 2, 0), Vec3(0, 1, 0)));

  // The arguments are time, start, change and duration. At 3 of 4 the curve has covered 7 of its
  // 8, and 10 + 7 = 17.
  EXPECT_FLOAT_EQ(MathUtils::easeInOutQuad(3, 10, 8, 4), 17);
  EXPECT_FLOAT_EQ(MathUtils::easeOutCubic(1, 0, 8, 2), 7);
  // This curve doesn't begin exactly at its start value: at time 0 it is already at 1024 * 2^-10 =
  // 1.
  EXPECT_FLOAT_EQ(MathUtils::easeInExpo(0, 0, 1024, 1), 1);
}

TEST_F(HelpersTest, Strings) {
  using Utils = StringUtils;
  EXPECT_THAT(Utils::CommaDelimitedListToStringList("a,,\"y,z\","),
              ElementsAre("a", "", "\"y,z\"", ""));
  EXPECT_THAT(Utils::CommaDelimitedListToStringList(""), ElementsAre(""));
  // Separators within brackets don't split, at any depth shown here. Parts are trimmed first, so
  // the lone space becomes empty and is dropped.
  EXPECT_THAT(Utils::Split("f(a,(b;c),d); ;e ", ",;", true, true, "[]()"),
              ElementsAre("f(a,(b;c),d)", "e"));
  EXPECT_THAT(Utils::QuoteDelimitedListToStringList(" a ,,'b,c',", '\'', ',', true),
              ElementsAre("a", "", "'b,c'"));
  EXPECT_EQ(Utils::CollectionToCommaDelimitedString(Utils::Strings{"", "a", "b"}), ",a,b");
  EXPECT_EQ(Utils::UnQuote(R"( "say ""a""\tb\\n\q\" )"), "say \"a\"\tb\\n\\q\\");
  EXPECT_EQ(Utils::UnQuote("\"\""), "");
  EXPECT_EQ(Utils::StripFirstAndLastCharacter("«é»"), "é");

  std::string value;
  int count = 0;
  EXPECT_TRUE(Utils::TryParsingCombinedStringWithCount("abc", value, count) && count == 1);
  // A failed parse still writes its outputs: the name before the sign and a count of 0.
  EXPECT_FALSE(Utils::TryParsingCombinedStringWithCount("d=x", value, count));
  EXPECT_EQ(std::pair(value, count), std::pair(std::string("d"), 0));

  EXPECT_EQ(GameUtil::ReverseString("aé日👗"), "👗日éa");
  EXPECT_EQ(GameUtil::MyEscapeURL("a b+é"), "a%20b%2B%C3%A9");
  EXPECT_EQ(ColorTool::HexToColor("FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_THROW(ColorTool::HexToColor("F00"), ContentError);
}

TEST_F(HelpersTest, Times) {
  EXPECT_EQ(DateTime::Now().ToString(), "2024-01-01 12:00:00");
  EXPECT_EQ(TimeUtil::GetTicksS(*DateTime::Parse("2024-01-01 12:00:00")), kStartTime);
  // Equal to the GetTicksS value above, so this is a count of seconds.
  EXPECT_EQ(TimeUtils::NowTimeStampMills(), kStartTime);
  // The last second of a leap day; one second more is 1 March.
  EXPECT_EQ(TimeUtil::GetShortTimeString(1709251199), "20240229");
  EXPECT_FALSE(TimeUtil::IsSameDay(1709251199, 1709251200));
  EXPECT_EQ(TimeUtil::GetShortTimeString(INT64_MAX), "99991231");
  EXPECT_EQ(TimeUtil::VantisTime2MS(0.0625f), 62);

  // An earlier date is a new day and today's date without a time is not. Month 13 can't be parsed
  // and counts as a new day.
  for (const auto& [login, isNewDay] :
       {std::pair("2023-12-31 23:59:59", true), {"2024-01-01", false}, {"2024-13-01", true}}) {
    Prefs().SetString("Login_Time", login);
    EXPECT_EQ(TimeUtils::IsNewDay(), isNewDay) << login;
  }

  EXPECT_EQ(TimeUtil::GetTimeStr(59, false), "00:59");
  // Whole days are dropped here, so 25 hours show as one, while FormatDayTime puts the days in
  // front: 90061 = 86400 + 3600 + 60 + 1.
  EXPECT_EQ(TimeUtil::GetTimeStr(25 * 3600, false), "01:00:00");
  EXPECT_EQ(TimeUtils::FormatDayTime(90061), "01:01:01:01");
  EXPECT_EQ(TimeUtils::FormatTwoWithUnit(3725) + TimeUtils::FormatTwoWithUnit(125), "1时2分2分5秒");
}

}  // namespace
}  // namespace modara
