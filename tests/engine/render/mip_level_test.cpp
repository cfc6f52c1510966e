/*
 * Checks how a triangle's texels per pixel become a level of detail, and how that becomes the
 * finest mip level to be read. The first is a base 2 logarithm, the second a whole level between 0
 * and kCoarsestLevel.
 */
#include "engine/render/mip_level.h"

#include <gtest/gtest.h>

#include <cmath>

namespace modara {
namespace {

TEST(MipLevelTest, TheLevelOfDetailFollowsTheLargestStepAcrossTexels) {
  // Both legs are 20 pixels long. The case squeezed along one side steps 160 / 20 = 8 texels,
  // hence 3. The turned case gives 1 because the larger coordinate counts, 40 / 20 = 2, not the
  // diagonal length of 2.83.
  const std::array<Vec2, 3> pixels{Vec2(10, 10), Vec2(10, 30), Vec2(30, 10)};
  const struct {
    std::array<Vec2, 3> texels;
    float lod;
  } cases[] = {
      {{Vec2(0, 0), Vec2(0, 20), Vec2(20, 0)}, 0},     // one texel a pixel
      {{Vec2(0, 0), Vec2(0, 40), Vec2(40, 0)}, 1},     // half size
      {{Vec2(0, 0), Vec2(0, -80), Vec2(80, 0)}, 2},    // a quarter, upside down
      {{Vec2(0, 0), Vec2(0, 10), Vec2(10, 0)}, -1},    // twice the size
      {{Vec2(0, 0), Vec2(0, 160), Vec2(20, 0)}, 3},    // squeezed along one side only
      {{Vec2(0, 0), Vec2(-40, 40), Vec2(40, 40)}, 1},  // turned by 45 degrees
  };
  for (const auto& [texels, lod] : cases) {
    EXPECT_NEAR(LevelOfDetail(pixels, texels), lod, 1e-4f) << texels[1].x << ", " << texels[1].y;
  }
  EXPECT_TRUE(std::isinf(LevelOfDetail({Vec2(0), Vec2(5, 5), Vec2(10, 10)}, cases[0].texels)))
      << "a triangle with no area reads nothing";
}

TEST(MipLevelTest, TheFinestLevelLeavesRoomForTheRenderersRounding) {
  // The level changes a little above the half: 0.55 still gives 0, and 0.65 gives 1.
  const std::pair<float, int> cases[] = {
      {-2, 0},   {0, 0},     {0.45f, 0}, {0.55f, 0},           {0.65f, 1},
      {1.3f, 1}, {1.45f, 1}, {1.65f, 2}, {40, kCoarsestLevel}, {INFINITY, kCoarsestLevel}};
  for (const auto& [lod, level] : cases) EXPECT_EQ(FinestLevelAt(lod), level) << lod;
}

}  // namespace
}  // namespace modara
