/*
 * Runs small scenes through the physics step and checks trigger reports, moving bodies, ray casts
 * and what is cleaned up with a scene. The fixture's helpers build the colliders, Step advances
 * one physics step per frame, and a Witness records its contacts as one string, so a test can
 * compare their order and number at once. Changes made between steps, or inside a callback, are
 * the main subject: most expectations are about what must not be reported afterwards.
 */
#include "engine/base/guard.h"
#include "engine/base/time.h"
#include "engine/physics/ray_cast.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_listener.h"
#include "engine/render/mesh_visual.h"
#include "engine/scene/scenes.h"
#include "engine/tween/object_tweens.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes "+name", "=name" and "-name" for the contacts that begin, last and end.
struct Witness : Component, TriggerListener {
  void OnTriggerEnter(Collider& other) override {
    seen += "+" + other.Object().Name();
    // Runs after the name is written, so the entry stays in the record even if the callback throws
    // or destroys an object.
    if (onEnter) onEnter();
  }
  void OnTriggerStay(Collider& other) override { seen += "=" + other.Object().Name(); }
  void OnTriggerExit(Collider& other) override { seen += "-" + other.Object().Name(); }

  std::string seen;
  std::function<void()> onEnter;
};

class PhysicsTest : public EngineTest {
 protected:
  void Step(int count = 1) {
    // A hair over, so that rounding never leaves a frame without its step.
    for (int i = 0; i < count; ++i) engine->RunFrame(Time::kStep + 1e-6);
  }

  static SceneObject& Box(std::string name, Vec3 position, Vec3 size) {
    SceneObject& box = SceneObject::Create(std::move(name));
    box.SetLocalPose({.position = position, .scale = size});
    box.Add<BoxCollider>();
    return box;
  }

  static Witness& Trigger(std::string name, Vec3 position) {
    SceneObject& box = Box(std::move(name), position, Vec3(1));
    box.Get<Collider>()->SetTrigger(true);
    return box.Add<Witness>();
  }

  // The capsule's centre lies at half its height, 1.7 / 2 = 0.85, so the object's position is at
  // its feet. Frozen rotation keeps it from tipping over.
  static SceneObject& Walker() {
    return Build(R"({"name": "w", "components": {"RigidBody": {"frozen": "rotation"},
      "CapsuleCollider": {"radius": 0.25, "height": 1.7, "center": [0, 0.85, 0]}}})");
  }

  /// A thin wedge that reaches from its origin towards +x.
  static SceneObject& Wedge() {
    // The corners at z -0.03 and 0.03 give the shape a thickness of 0.06; the indices draw just
    // the first three.
    MeshData data{.indices = {0, 1, 2}};
    for (const float z : {-0.03f, 0.03f}) {
      for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 0.6f)}) {
        data.vertices.push_back({.position = Vec3(corner, z)});
      }
    }
    SceneObject& wedge = SceneObject::Create("wedge");
    wedge.Add<MeshVisual>().SetMesh(std::make_shared<Mesh>(std::move(data)));
    wedge.Add<HullCollider>();
    return wedge;
  }

  // The centre is half the thickness below zero, which puts the top at y 0.
  static SceneObject& Floor() { return Box("floor", {0, -0.1f, 0}, {20, 0.2f, 20}); }
};

TEST_F(PhysicsTest, TriggerReportsToBothWhicheverOfThemWasMoved) {
  Witness& gate = Trigger("g", {0, 0.5f, 3});
  SceneObject& walker = Walker();
  walker.Get<RigidBody>()->SetKinematic(true);
  Witness& own = walker.Add<Witness>();
  // It overlaps the gate between x 0.4 and 0.5, but neither has a body, so the gate must not
  // record it.
  Trigger("bodiless", {0.9f, 0.5f, 3});

  // The boxes around the two overlap at this corner, but the shapes don't.
  walker.SetPosition({-0.7f, 0, 2.3f});
  // The gate's corner at x -0.5, z 2.5 is 0.2 away along both axes, 0.28 in all, which is more
  // than the capsule's radius of 0.25.
  Step();
  EXPECT_EQ(gate.seen, "");
  walker.SetPosition({0, 0, 2.3f});
  Step();
  // Becoming a trigger in the middle of a contact must read as "=", not as an exit and a new
  // entry.
  walker.Get<Collider>()->SetTrigger(true);
  Step();
  gate.Object().SetPosition({0, 0.5f, 9});
  // The second step shows that the exit is reported once.
  Step(2);
  EXPECT_EQ(gate.seen, "+w=w-w");
  EXPECT_EQ(own.seen, "+g=g-g");
}

TEST_F(PhysicsTest, ListenersMayChangeAnythingThatIsStillToBeReported) {
  Floor();
  Witness& first = Trigger("first", kUp);
  Witness& switchedOff = Trigger("off", kUp);
  Witness& moved = Trigger("moved", kUp);
  Witness& walker = Walker().Add<Witness>();
  // Runs while the contacts with the other two triggers are still to be reported. It takes both
  // out of reach, destroys its own object, adds objects and casts a ray in the middle of the
  // reporting, and then throws.
  first.onEnter = [&] {
    switchedOff.Object().Get<Collider>()->SetEnabled(false);
    moved.Object().SetPosition({9, 0, 0});
    first.Object().SetActive(false);
    first.Object().Destroy();
    for (int i = 0; i < 50; ++i) Trigger("far", {0, 50, 0});
    CastRay({});
    throw std::runtime_error("broken");
  };
  Step(2);
  // Neither "+off" nor "+moved" may follow, and the destroyed trigger gets no "=first" or
  // "-first".
  EXPECT_EQ(walker.seen, "+first");
  EXPECT_THAT(TakeEscapedExceptions(), ElementsAre(HasSubstr("broken")));

  // A pooled piece that is taken back and put out again between two steps is a new one.
  moved.Object().SetPosition(kUp);
  Step();
  moved.Object().SetActive(false);
  moved.Object().SetActive(true);
  walker.onEnter = [&] { walker.Object().Destroy(); };
  Step(3);
  // The second "+w" comes without a "-w" before it, because switching the object off ends the
  // contact silently. The walker then destroys itself on entering, so nothing follows.
  EXPECT_EQ(moved.seen, "+w+w");
}

TEST_F(PhysicsTest, WalkerMovedByCodeKeepsItsLineOverSeamsAndRidesUpARamp) {
  for (int i = 0; i < 10; ++i) Box("road", {0, -0.25f, 10.0f * i}, {4, 0.5f, 10});
  // Its top rises from (z 80, y 0) by 1 in 4.
  Box("ramp", {0, 1 - 0.258f, 84}, {4, 0.5f, 8.5f}).SetEuler({-14.04f, 0, 0});
  SceneObject& walker = Walker();
  walker.SetPosition({0.7f, 0, 0});
  const auto walk = [&] {
    walker.SetPosition(walker.Position() + kForward * 0.1f);
    Step();
  };
  // 780 moves of 0.1 end at z 78, just short of the ramp. On the way the walker crosses seams at z
  // 5, 15 and so on, where a catch on an edge would show as a jump or a sideways shift.
  for (int i = 1; i <= 780; ++i) {
    walk();
    ASSERT_THAT(walker.Position(), IsNear(Vec3(0.7f, 0, 0.1f * i), 0.02f)) << i;
  }
  for (int i = 0; i < 90; ++i) walk();
  // Ninety more moves would reach z 87 on the flat; the margin allows for what the climb costs.
  EXPECT_GT(walker.Position().z, 86);
  // The ramp's top lies 0.25 / cos(14.04°) = 0.258 above its centre, so it passes through y 1 at z
  // 84, which is (84 - 80) / 4.
  EXPECT_NEAR(walker.Position().y, (walker.Position().z - 80) / 4, 0.05);
  EXPECT_NEAR(walker.Position().x, 0.7, 0.02);
  EXPECT_THAT(walker.Up(), IsNear(kUp));
}

TEST_F(PhysicsTest, SettingsDecideHowFarABodyFallsInASecond) {
  // Without drag, g / 2 gives 4.9 after a second. Fifty steps that update the speed before the
  // place come to 5.0, and the tolerance of 0.06 tells the two apart.
  const std::pair<const char*, float> kCases[] = {{"{}", 5.0f},
                                                  {R"({"drag": 1})", 3.65f},
                                                  {R"({"gravity": false})", 0},
                                                  {R"({"kinematic": true})", 0},
                                                  {R"({"frozen": "all"})", 0}};
  for (const auto& [settings, fall] : kCases) {
    SceneObject& body =
        Build(std::string(R"({"components": {"BoxCollider": {}, "RigidBody": )") + settings + "}}");
    Step(50);
    EXPECT_NEAR(-body.Position().y, fall, 0.06) << settings;
    body.Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, ThinHullsPileUpTheSameWayEveryTimeAndFallWhenTheFloorGoes) {
  const EngineOptions options{.virtualStart = kStartTime};
  std::vector<Vec3> runs[2];
  for (std::vector<Vec3>& places : runs) {
    // Both runs start from a new engine with the same virtual start time, so their places can be
    // compared exactly.
    engine.reset();
    engine.emplace(options);
    SceneObject& floor = Floor();
    std::vector<Ref<SceneObject>> wedges;
    for (int i = 0; i < 12; ++i) {
      SceneObject& wedge = *wedges.emplace_back(Wedge());
      // Odd wedges are mirrored by a scale of -1 in x, so hulls with a negative scale have to
      // collide as well.
      wedge.SetLocalPose({{0.1f * i, 1.0f + i, 0},
                          FromEuler(Vec3(50, 70, 20) * float(i)),
                          {i % 2 ? -1 : 1, 1, 1}});
      wedge.Add<RigidBody>().SetDrag(1);
    }
    Step(500);
    // This point is near the middle of the wedge and away from its origin, so turning in place
    // shows up too.
    for (const auto& wedge : wedges) places.push_back(wedge->LocalToWorld({0.3f, 0.2f, 0}));
    Step(20);
    for (size_t i = 0; i < wedges.size(); ++i) {
      // Exact equality demands that the pile has come to a full rest, not that it merely creeps
      // slowly.
      EXPECT_EQ(wedges[i]->LocalToWorld({0.3f, 0.2f, 0}), places[i]) << "still moving";
      EXPECT_NEAR(places[i].y, 0.3, 0.29);
    }
    floor.SetActive(false);
    Step(50);
    EXPECT_LT(wedges[0]->Position().y, -1);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(PhysicsTest, RayFindsTheNearestColliderOfItsLayersWhereItIsNow) {
  const auto hitName = [](const std::optional<RayHit>& hit) {
    return hit ? hit->collider->Object().Name() : "nothing";
  };
  const Ray ray{{0.3f, 0.1f, 0}, kForward};
  EXPECT_FALSE(CastRay(ray));
  // The ray starts inside this box and must not report it. No step runs in this test, so the casts
  // have to see each change at once.
  Box("around", Vec3(0), Vec3(2));
  Box("picture", {0, 0, 500}, {9, 9, 0});
  SceneObject& wedge = Wedge();
  wedge.SetLayer(Layer::Named("Clothes"));
  wedge.SetPosition({0, 0, 4});

  EXPECT_EQ(hitName(CastRay(ray)), "wedge");
  EXPECT_THAT(CastRay(ray)->point, IsNear(Vec3(0.3f, 0.1f, 3.97f), 0.02f));
  // The wedge's near face is at 4 - 0.03 = 3.97, just beyond this reach of 3.9.
  EXPECT_EQ(hitName(CastRay(ray, LayerMask::All(), 3.9f)), "nothing");
  EXPECT_NEAR(CastRay(ray, LayerMask::Of(Layer()))->distance, 500, 0.02);

  // Mirrored, the wedge covers x -1 to 0, so the ray at 0.3 passes it and the one at -0.3 hits.
  wedge.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(hitName(CastRay(ray)), "picture");
  EXPECT_EQ(hitName(CastRay({{-0.3f, 0.1f, 0}, kForward})), "wedge");
  wedge.Get<Collider>()->SetEnabled(false);
  Trigger("area", {0, 0, 7});
  EXPECT_EQ(hitName(CastRay({{-0.3f, 0.1f, 0}, kForward})), "area");
}

TEST_F(PhysicsTest, HullWithNoMeshIsReportedOnce) {
  SceneObject::Create("bare").Add<HullCollider>();
  // Later steps must not repeat the complaint, which has to name the object.
  Step(3);
  EXPECT_THAT(TakeEscapedExceptions(), ElementsAre(HasSubstr("bare")));
}

/// Keeps a routine, a timer and a tween going, each of which would count if it outlived its object.
struct Busy : Component {
  Routine Tick() {
    for (;;) {
      co_await Seconds(0.05f);
      ++*after;
    }
  }

  void OnStart() override {
    StartRoutine(Tick());
    // The timer and the tween hold the count itself, not the component, so they could go on
    // counting after the component is gone.
    After(0.3f, [count = after] { ++*count; });
    TweenMove(Object(), kForward * 0.1f, 1).OnUpdate([count = after] { ++*count; });
  }

  std::shared_ptr<int> after = std::make_shared<int>();
};

TEST_F(PhysicsTest, UnloadingASceneEndsEverythingThatItsObjectsHadRunning) {
  WriteAsset("Stage.vantis", R"({"children": [{"name": "mark"}]})");
  Scenes::LoadAsync("Stage");
  RunFrames(1);
  // Objects created from here on belong to this scene and must go with it.
  Scenes::SetActive("Stage");
  Floor();
  Witness& gate = Trigger("gate", {9, 0, 0});
  const std::shared_ptr<int> count = Walker().Add<Busy>().after;
  int entered = 0;
  gate.onEnter = [&entered] {
    ++entered;
    // Unloads the scene from within a trigger report, while the step that found the contact is
    // still running.
    EXPECT_TRUE(Scenes::Unload("Stage"));
  };
  Step(10);
  EXPECT_GT(*count, 0);
  gate.Object().SetPosition(kUp);
  Step(3);
  ASSERT_EQ(entered, 1);

  // At fifty steps to the second, at most 13 steps or 0.26 s have passed, so the 0.3 s timer is
  // still pending. The next 40 steps would let it, the routine and the tween count.
  const int atUnload = *count;
  Step(40);
  EXPECT_FALSE(Scenes::Find("mark"));
  EXPECT_EQ(*count, atUnload);
}

}  // namespace
}  // namespace modara
