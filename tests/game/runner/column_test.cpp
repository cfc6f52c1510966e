/*
 * Checks steering, turns, pick-ups, lanes and the finish of the runner on a live third level.
 * SetUp enters the level, waits for its first player and starts the run with a short drag, so each
 * test begins with the column moving. The tests then call handlers and routines directly and step
 * the virtual clock, at 45 frames a second, to see the effect. Pieces spawned from the pool are
 * given back at the end of their test.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/support/game_test.h"
#include "runner/actors/player.h"
#include "runner/level/drag_with_mouse.h"
#include "runner/level/game_manager.h"
#include "runner/level/level_confg.h"
#include "runner/level/move_helper.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/hazards.h"
#include "runner/pieces/road.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kBeach3 = 3;
constexpr int kSeasideHat = 21215;

/// The column of the third level, on its way.
class ColumnTest : public GameTest {
 protected:
  void SetUp() override {
    EnterAtLevel(kBeach3);
    // Instance is null until the level has loaded, so it is tested before the player is asked for.
    Until([] { return GameManager::Instance && GameManager::Instance->FirstPlayer(); }, 10,
          "the level");
    Do("wait 1\n down 270 1100\n move 268 1100\n up");
    manager = GameManager::Instance;
    ASSERT_TRUE(manager->IsGameStarted());
  }

  // The qualified name is needed because Player inside the fixture means the member of GameTest
  // that plays the input.
  modara::Player& Leader() const { return *manager->FirstPlayer(); }
  float LeaderX() const { return Leader().Object().LocalPosition().x; }

  Ref<GameManager> manager;
};

TEST_F(ColumnTest, AFingerMovingSixtyUnitsAsksForAShiftOfOneAndTheReleaseStopsIt) {
  DragWithMouse& drag = *Leader().Object().Get<DragWithMouse>();
  // Sixty units make a shift of one with the sign turned round. No frame runs between these calls,
  // so each request replaces the last before it can move her.
  drag.OnMouseMove({-60, 0});
  EXPECT_EQ(manager->m_DesireX, 1);
  drag.OnMouseMove({60, 0});
  EXPECT_EQ(manager->m_DesireX, -1);

  // A small request goes on while the finger is held still, and stops with the release.
  drag.OnMouseMove({-3, 0});
  Do("wait 0.2");
  const float moved = LeaderX();
  // Three units ask for 3 / 60 = 0.05 a frame. The wait is 9 frames at 45 a second, so ten steps
  // with a tolerance of just over one step cover the frame at either end.
  EXPECT_NEAR(moved, 0.05f * 10, 0.06f);
  drag.OnMouseUp();
  Do("wait 0.2");
  EXPECT_NEAR(LeaderX(), moved, 0.06f);

  // One that would carry her off the road moves her not at all.
  drag.OnMouseMove({-120, 0});
  // The request is for 120 / 60 = 2, and it is dropped whole rather than cut to the road's edge.
  Do("wait 0.1");
  EXPECT_NEAR(LeaderX(), moved, 0.06f);
}

TEST_F(ColumnTest, PathTurnsCountAndLeaveTheMoverSquare) {
  MoveHelper& mover = manager->Helper();
  const auto turn = [&](bool left) {
    // The path is laid from where the mover stands and faces now, so each turn carries on from the
    // one before.
    const Vec3 at = mover.Object().Position();
    const Vec3 ahead = mover.Object().Forward();
    mover.PlayerTurn({at + ahead * 3.5f, at + ahead * 7.f}, left);
    EXPECT_TRUE(mover.turning);
    Do("wait 1.5");
    EXPECT_FALSE(mover.turning);
  };
  turn(false);
  turn(false);
  // A right turn adds one and a left turn takes one away: 0, 1, 2, then 1, with a heading of 90
  // degrees for each.
  EXPECT_EQ(mover.turn, 2);
  EXPECT_NEAR(mover.Object().LocalEuler().y, 180, 0.01f);
  turn(true);
  EXPECT_EQ(mover.turn, 1);
  EXPECT_NEAR(mover.Object().LocalEuler().y, 90, 0.01f);
  EXPECT_NEAR(glm::dot(mover.Object().Forward(), kRight), 1, 1e-4f);
}

TEST_F(ColumnTest, ARoadCornerTurnsTheLeaderInHalfASecond) {
  const struct {
    SwitchDirType type;
    float angle;
  } corners[] = {{SwitchDirType::None, 0}, {SwitchDirType::Left, -90}, {SwitchDirType::Right, 90}};
  Road& road = PrefabPoolManager::Instance->Spawn<Road>(24101);
  road.Angle = 90;
  // The order matters: the loop leaves the road set to Right, and the corner taken below relies on
  // that for its +90.
  for (const auto& [type, angle] : corners) {
    road.switchDirType = type;
    EXPECT_EQ(road.RotateAngle(), angle);
  }

  road.Object().SetPosition(Leader().Object().Position() + Vec3{1.8f, 0, 0});
  manager->Rotate = true;
  double took = 0;
  const double begun = Time::Scaled();
  // The callback runs when the turn is over. It writes to locals of this test, so the wait below
  // must outlast the routine.
  road.StartRoutine(manager->RotatePlayer(road, [&] {
    took = Time::Scaled() - begun;
    manager->SetCameraRotateAngle(manager->CameraRotateAngle() + road.RotateAngle());
    manager->Rotate = false;
  }));
  EXPECT_FALSE(manager->CanMove()) << "no steering in a corner";
  Do("wait 1");
  EXPECT_NEAR(took, 0.5, 0.05);
  EXPECT_EQ(manager->CameraRotateAngle(), 90);
  // After a quarter turn to the right, the column's right-hand side points down -z instead of
  // along +x.
  EXPECT_NEAR(glm::length(manager->Right - Vec3{0, 0, -1}), 0, 1e-4f);
  PrefabPoolManager::Instance->Despawn(road);
}

TEST_F(ColumnTest, ASlidingPickUpTurnsAtTheRoadsEdges) {
  FlatClothes& hat = PrefabPoolManager::Instance->Spawn<FlatClothes>(kSeasideHat);
  // Far up the road, so that the column doesn't reach the hat while it is being watched.
  hat.Object().SetPosition({0, 0, 200});
  FlatClothesData data;
  data.moveable = true;
  hat.SetClothesData(data);
  hat.IsRight = true;
  hat.speed = {1, 0, 0};
  std::vector<double> turns;
  bool right = true;
  // Six seconds of frames. From x = 0 at speed 1 the hat turns at about 1.2 s and again at 3.6 s,
  // the 2.4 units between the edges taking 2.4 s.
  for (int frame = 0; frame < 45 * 6; ++frame) {
    Player().Step();
    if (hat.IsRight == right) continue;
    right = hat.IsRight;
    turns.push_back(Time::Scaled());
    EXPECT_NEAR(std::abs(hat.Object().Position().x), 1.2f, 0.03f);
  }
  ASSERT_GE(turns.size(), 2u);
  EXPECT_NEAR(turns[1] - turns[0], 2.4, 0.05);
  PrefabPoolManager::Instance->Despawn(hat);
}

TEST_F(ColumnTest, ANarrowedRoadKeepsTheLeaderToItsLane) {
  ClampSlipRoad& lane = PrefabPoolManager::Instance->Spawn<ClampSlipRoad>(26040);
  lane.Width = 1;
  const Vec3 mover = manager->Helper().Object().Position();
  lane.Object().SetPosition(mover + Vec3{0.5f, 0, 5});
  // The lane's centre is 0.5 to the right of the mover and its half width is 0.5, which gives 0 to
  // 1.
  const Vec2 range = lane.LaneRange(mover, manager->Left, manager->Right);
  EXPECT_NEAR(range.x, 0, 1e-4f);
  EXPECT_NEAR(range.y, 1, 1e-4f);

  // The trigger is called by hand, so no collision has to be played out. Leaving the lane must
  // give back the full width of the road.
  static_cast<TriggerListener&>(lane).OnTriggerEnter(*Leader().Object().Get<Collider>());
  EXPECT_EQ(Leader().MaxWidthCanGo(), range);
  static_cast<TriggerListener&>(lane).OnTriggerExit(*Leader().Object().Get<Collider>());
  EXPECT_EQ(Leader().MaxWidthCanGo(), Vec2(-modara::Player::kHalfRoad, modara::Player::kHalfRoad));
  PrefabPoolManager::Instance->Despawn(lane);
}

TEST_F(ColumnTest, ADoubleRecycleTellsOnceAndTheFinishEndsTheRunOnce) {
  TUnit& piece = *manager->AllElements().front();
  int told = 0;
  const auto counter = std::make_unique<Tracked>();
  piece.OnRecycle.Listen(*counter, [&](TUnit&) { ++told; });
  piece.DoRecycle();
  piece.DoRecycle();
  EXPECT_EQ(told, 1);

  const Vec3 finish = Leader().Object().Position() + Vec3{0, 0, 3};
  manager->LevelEnd(finish);
  EXPECT_TRUE(manager->IsGameEnd());
  EXPECT_FALSE(manager->IsGameStarted());
  // A second finish must be harmless, as the run has ended already.
  EXPECT_NO_THROW(manager->LevelEnd(finish));
}

}  // namespace
}  // namespace modara
