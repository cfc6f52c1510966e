/*
 * Checks how local and world poses follow from each other through a parent's position, rotation
 * and scale, what reparenting preserves, and how movement made in physics steps appears in drawn
 * frames. The last test reads positions from a system that runs in the draw phase, because the
 * smoothed pose exists only there.
 */
#include "engine/base/time.h"
#include "engine/core/system.h"
#include "engine/scene/probe.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, AChildFollowsItsParentsPose) {
  SceneObject& parent = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
      "children": [{"name": "child", "position": [1, 1, 3], "rotation": [0, 90, 0]}]})");
  SceneObject& child = *parent.Find("child");
  // Scaling (1, 1, 3) by 2 gives (2, 2, 6), the quarter turn takes z to x and x to -z, giving (6,
  // 2, -2), and the parent's 10 is added to x.
  EXPECT_THAT(child.Position(), IsNear(Vec3(16, 2, -2)));
  EXPECT_THAT(child.Forward(), IsNear(-kForward));
  EXPECT_THAT(child.WorldToLocal({16, 2, -4}), IsNear(kForward));

  // The offset (0, 0, 2) from the parent is turned back to (-2, 0, 0) and halved. With the
  // parent's turn gone, x is then 10 - 2 = 8.
  child.SetPosition({10, 0, 2});
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(-1, 0, 0)));
  parent.SetLocalEuler({0, 0, 0});
  EXPECT_THAT(child.Position(), IsNear(Vec3(8, 0, 0)));
}

TEST_F(TransformTest, ReparentingKeepsOnePoseOrTheOther) {
  SceneObject& parent = Build(R"({"position": [0, 5, 0], "rotation": [0, 90, 0], "scale": 2})");
  SceneObject& object = Build(R"({"position": [4, 5, 0]})");

  // By default the world pose stays and the local one is recomputed: the offset (4, 0, 0) turns
  // back to (0, 0, 4) and is halved, and -90 degrees reads as 270.
  object.SetParent(parent);
  EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(0, 0, 2)));
  EXPECT_THAT(object.LocalEuler(), IsNear(Vec3(0, 270, 0), 0.01f));
  EXPECT_THAT(object.LocalScale(), IsNear(Vec3(0.5f)));

  object.SetParent(nullptr, Keep::LocalPose);
  EXPECT_THAT(object.Position(), IsNear(Vec3(0, 0, 2)));
  EXPECT_THAT(ErrorOf([&] { parent.SetParent(parent); }), testing::HasSubstr("itself"));
}

struct PositionRecorder : System {
  void Run(Phase phase) override {
    if (phase == Phase::Draw) drawn.push_back(object->Position().z);
  }
  Ref<SceneObject> object;
  std::vector<float> drawn;
};

TEST_F(TransformTest, WhatMovesInStepsIsDrawnEvenlyAtAnotherFrameRate) {
  constexpr float kSpeed = 5;
  SceneObject& mover = SceneObject::Create("mover");
  mover.Add<Probe>([](Probe& self, const std::string& hook) {
    if (hook != "step") return;
    self.Object().SetPosition(self.Object().Position() + kForward * (kSpeed * Time::Delta()));
  });
  auto& recorder = Systems::Get<PositionRecorder>();
  // The recorder watches a child, so smoothing has to reach what hangs below the moving object.
  recorder.object = SceneObject::Create("rider", mover);
  RunFrames(3);

  for (int i = 0; i < 45; ++i) engine->RunFrame(kFrameSeconds, Engine::Picture::Draw);
  for (size_t i = 1; i < recorder.drawn.size(); ++i) {
    EXPECT_NEAR(recorder.drawn[i] - recorder.drawn[i - 1], kSpeed * kFrameSeconds, 1e-4);
  }
  // Smoothing must not leak into the real position, which stays a whole number of steps from the
  // start. The remainder is signed, so a value just below a multiple also counts as near 0.
  EXPECT_NEAR(std::remainder(mover.Position().z, kSpeed * Time::kStep), 0, 1e-4);

  // A position set outside a step is a jump and is drawn where it is, not blended with the old
  // place.
  mover.SetPosition({0, 0, -7});
  engine->Draw();
  EXPECT_EQ(recorder.drawn.back(), -7);
}

}  // namespace
}  // namespace modara
