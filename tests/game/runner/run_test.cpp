#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/step_smoothing.h"
#include "game/support/game_test.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"
#include "runner/level/move_helper.h"
#include "runner/level/player_camera_setting.h"
#include "runner/pieces/t_unit.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::Gt;

/// The third level: a straight road with gates, a suit, a peel and diamonds.
constexpr int kStraightLevel = 3;
constexpr float kSpeed = 5;
constexpr float kFrame = 1.f / 45;

class RunTest : public GameTest {
 protected:
  GameManager& StartLevel(int level) {
    EnterAtLevel(level);
    Until([] { return GameManager::Instance && GameManager::Instance->FirstPlayer(); }, 10,
          "the level");
    Do("wait 1\n down 270 900\n move 262 900");
    GameManager& manager = *GameManager::Instance;
    EXPECT_TRUE(manager.IsGameStarted());
    return manager;
  }

  /// Where the camera is drawn in this frame, between the poses of the last physics step.
  static float DrawnZ(const SceneObject& object) {
    const StepSmoothing drawing;
    return object.Position().z;
  }
};

TEST_F(RunTest, TheRoadScrollsEvenlyAtFortyFiveFramesAlthoughThePhysicsStepsAtFifty) {
  GameManager& manager = StartLevel(kStraightLevel);
  // The camera leaves its start placement in the first frames.
  Do("wait 0.5");
  const SceneObject& camera = manager.MainCamera()->Object();
  const SceneObject& mover = manager.Helper().Object();
  std::vector<float> drawn, stepped;
  float lastDrawn = DrawnZ(camera), lastStepped = mover.Position().z;
  for (int frame = 0; frame < 90; ++frame) {
    Player().Step();
    const float z = DrawnZ(camera);
    drawn.push_back(z - lastDrawn);
    stepped.push_back(mover.Position().z - lastStepped);
    lastDrawn = z;
    lastStepped = mover.Position().z;
  }
  // The physics moves the column in uneven bites, one step in some frames and two in others; what
  // is drawn moves the same distance in every frame.
  EXPECT_GT(*std::ranges::max_element(stepped) - *std::ranges::min_element(stepped), 0.05f);
  EXPECT_THAT(drawn, Each(FloatNear(kSpeed * kFrame, 0.002f)));
}

TEST_F(RunTest, ARunningLevelMakesNoNewPieceAndGivesEveryPieceBack) {
  GameManager& manager = StartLevel(kStraightLevel);
  PrefabPoolManager& pools = *PrefabPoolManager::Instance;
  const int made = pools.GetTotalCount();
  const size_t pieces = manager.AllElements().size();
  EXPECT_THAT(pieces, Gt(20u));
  Until([&] { return manager.IsGameEnd(); }, 40, "the finish");
  EXPECT_EQ(pools.GetTotalCount(), made);
  // Only what was picked up or walked through has gone back.
  EXPECT_LT(manager.AllElements().size(), pieces);
  manager.SwitchLevel();
  EXPECT_TRUE(manager.IsGameEnd()) << "the next level waits for the unload of unused assets";
  Do("wait 0.5");
  EXPECT_EQ(pools.GetTotalCount(), made) << "the next level is made of what the last gave back";
  EXPECT_FALSE(manager.IsGameEnd());
}

struct ColumnCamera {
  int level;
  size_t girls;
  /// How much nearer than a column of four's the run camera stands.
  float closer;
};

class RunCameraTest : public RunTest, public testing::WithParamInterface<ColumnCamera> {};

TEST_P(RunCameraTest, GlidesIntoTheRunAndComesNearerForAShorterColumn) {
  const auto [level, girls, closer] = GetParam();
  EnterAtLevel(level);
  Until([] { return GameManager::Instance && GameManager::Instance->FirstPlayer(); }, 10,
        "the level");
  Do("wait 1");
  GameManager& manager = *GameManager::Instance;
  ASSERT_EQ(manager.Players().size(), girls);
  const SceneObject& camera = manager.MainCamera()->Object();
  const SceneObject& mover = manager.Helper().Object();
  float lastCamera = camera.Position().z, lastMover = mover.Position().z;
  Do("down 270 900\n move 262 900");
  ASSERT_TRUE(manager.IsGameStarted());
  // Along the road the camera moves with the column in every frame, give or take its glide.
  for (int frame = 0; frame < 40; ++frame) {
    const float z = camera.Position().z;
    EXPECT_NEAR(z - lastCamera, mover.Position().z - lastMover, 0.13f) << "frame " << frame;
    lastCamera = z;
    lastMover = mover.Position().z;
    Player().Step();
  }
  const GameCameraData& run = manager.GetGameCameraData();
  const Vec3 place = run.RelativePosition + FromEuler(run.EularAngle) * kForward * closer;
  EXPECT_NEAR(camera.Position().z - mover.Position().z, place.z, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Columns, RunCameraTest,
                         testing::Values(ColumnCamera{5, 2, 2}, ColumnCamera{3, 3, 1},
                                         ColumnCamera{7, 4, 0},
                                         // A partner level's two walk twice as far apart.
                                         ColumnCamera{10, 2, 1}));

}  // namespace
}  // namespace modara
