/*
 * Checks the rotation and interpolation helpers against results that can be worked out by hand:
 * FromEuler by the vectors it turns, ToEuler by the angles it reads back, and the lerps inside and
 * beyond their ends.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include "support/matchers.h"

namespace modara {
namespace {

TEST(Math, EulerAnglesApplyZThenXThenY) {
  struct Case {
    Vec3 euler, from, to;
  };
  // In the fourth case Z turns right to up, then X turns up to forward; with X first, the result
  // would be up.
  const Case cases[] = {
      {{0, 90, 0}, kForward, kRight},  {{90, 0, 0}, kForward, -kUp}, {{0, 0, 90}, kRight, kUp},
      {{90, 0, 90}, kRight, kForward}, {{90, 90, 0}, kUp, kRight},   {{90, 90, 90}, kRight, kRight},
  };
  for (const auto& [euler, from, to] : cases) EXPECT_THAT(FromEuler(euler) * from, IsNear(to));
}

TEST(Math, EulerAnglesReadBackBetween0And360) {
  // With X at 90, Y and Z turn about the same line, so 50 - 20 reads back as Y 30 and Z 0.
  const std::pair<Vec3, Vec3> cases[] = {
      {{0, -90, 0}, {0, 270, 0}}, {{-30, 400, -1}, {330, 40, 359}}, {{0, 180, 0}, {0, 180, 0}},
      {{0, 360, 0}, {0, 0, 0}},   {{90, 50, 20}, {90, 30, 0}},      {{120, 0, 0}, {60, 180, 180}},
  };
  for (const auto& [set, read] : cases) EXPECT_THAT(ToEuler(FromEuler(set)), IsNear(read, 0.01f));
}

TEST(Math, LookRotationCopesWithEveryDirection) {
  for (const Vec3& direction : {kRight, -kForward, kUp, -kUp, Vec3(1, 2, 3)}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
  }
  EXPECT_THAT(ToEuler(LookRotation({1, 0, 1})), IsNear(Vec3(0, 45, 0), 0.01f));
  EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
}

TEST(Math, LerpsClampAndTakeTheShortWay) {
  EXPECT_EQ(Lerp(1.f, 3.f, 2), 3);
  EXPECT_EQ(Lerp(1.f, 3.f, -1), 1);
  // The short way is +20, and 350 + 0.75 * 20 = 365 is not wrapped.
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.75f), 365);
  const Quat half = Lerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f);
  EXPECT_NEAR(ToEuler(half).y, 10, 0.01f);
}

}  // namespace
}  // namespace modara
