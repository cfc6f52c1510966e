/*
 * Times two jobs without drawing: a frame in which four physics-driven characters move down a long
 * road, and the loading of one character's animation clips. Road and column are built once, ahead
 * of the timing. The number of timed frames is worked out from the road's length and the runners'
 * speed, so those constants belong together.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "engine/components.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_source.h"
#include "engine/scene/templates.h"
#include "engine/tween/object_tweens.h"

namespace modara::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 45;
constexpr float kSpeed = 5;
constexpr int kPieces = 100;
constexpr float kPieceLength = 4;

EngineOptions WithBakedAssets() {
  return {.assetsFolder = ProgramFolder() + "/../assets", .seed = 0, .virtualStart = 0};
}

struct Runner final : Component {
  // Covers a fixed distance per physics step, so the way travelled follows the steps and not the
  // count of frames.
  void OnPhysicsStep() override {
    Object().SetPosition(Object().Position() + kForward * (kSpeed * Time::kStep));
  }
};

void BuildRoad() {
  for (int i = 0; i < kPieces; ++i) {
    const float z = kPieceLength * static_cast<float>(i);
    SceneObject& road = SceneObject::Create("road");
    // Lowered by half its 0.5 thickness, which puts the top at height 0, where the girls' capsules
    // (1.7 high around 0.85) end.
    road.SetPosition({0, -0.25f, z});
    road.Add<BoxCollider>().SetSize({4, 0.5f, kPieceLength});
    SceneObject& pickUp = SceneObject::Create("pickUp");
    pickUp.SetPosition({0, 0.5f, z});
    pickUp.Add<BoxCollider>().SetTrigger(true);
    TweenSpin(pickUp, {0, 360, 0}, 6).Ease(Ease::Linear).Loop();
  }
}

void BuildColumn() {
  const JsonView girl = JsonView::Parse(R"({"base": "Models/Figures/Girl", "components": {
    "Animator": {"controller": "Animations/Girl"}, "RigidBody": {"frozen": "rotation"},
    "CapsuleCollider": {"radius": 0.25, "height": 1.7, "center": [0, 0.85, 0]}}})",
                                        "the column");
  const SceneObject& original = ObjectBuilder::BuildTemplate(TemplateSource::Resolve(girl));
  for (int i = 0; i < 4; ++i) {
    SceneObject& object = Instantiate(original);
    object.SetPosition(kForward * static_cast<float>(i));
    object.Get<Animator>()->SetInteger("MotionType", 1);
    object.Add<Runner>();
  }
}

/// A frame less its drawing: four walking girls on 100 pieces of road, among 100 spinning triggers.
void RunnerLogic(benchmark::State& state) {
  AddEngineComponents();
  Engine engine(WithBakedAssets());
  BuildRoad();
  BuildColumn();
  // Keeps the work of the very first frame out of the timing.
  engine.RunFrame(kFrameSeconds);
  for ([[maybe_unused]] auto frame : state) engine.RunFrame(kFrameSeconds);
}

BENCHMARK(RunnerLogic)
    ->Iterations(static_cast<int>((kPieces - 2) * kPieceLength / kSpeed / kFrameSeconds))
    ->Unit(benchmark::kMillisecond);

void LoadingTheGirlsClips(benchmark::State& state) {
  const Engine engine(WithBakedAssets());
  for ([[maybe_unused]] auto load : state)
    benchmark::DoNotOptimize(ClipSet::Load("Animations/Girl"));
}

BENCHMARK(LoadingTheGirlsClips)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace modara::bench
