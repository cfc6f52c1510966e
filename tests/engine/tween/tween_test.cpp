/*
 * Checks tweens by running the engine in frames of 0.1 seconds and comparing positions, angles and
 * values with results worked out by hand. Tweens belong to an object and end with it, sequences
 * chain them on one timeline, and callbacks may change the set of running tweens while it is being
 * worked through.
 */
#include "engine/base/guard.h"
#include "engine/base/time.h"
#include "engine/scene/component_types.h"
#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class TweenTest : public EngineTest {
 protected:
  /// Frames of a tenth of a second keep the expected values round.
  void RunTenths(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(0.1);
  }
  float X() const { return object.Position().x; }
  Tween MoveTo(float x, float seconds) { return TweenMove(object, Axis::X, x, seconds); }

  SceneObject& object = SceneObject::Create("object");
};

TEST(EaseTest, MatchesValuesWorkedOutByHandAndNeverJumps) {
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutCirc, 0.4f), 0.8f);
  // The third argument sets the overshoot: 1 + 3 * (-0.5)^3 + 2 * (-0.5)^2 = 1.125.
  EXPECT_FLOAT_EQ(Eased(Ease::OutBack, 0.5f, 2), 1.125f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutBack, 0.25f, 2), -0.128125f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutBack, 0.75f, 2), 1.128125f);
  EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5);
  for (const auto& [ease, name] : NamesOf(Ease{})) {
    for (int i = 0; i < 1000; ++i) {
      // A thousandth of the way may change the result by at most 0.05, which catches branches of a
      // curve that do not meet.
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05) << name << i;
    }
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
  int completions = 0;
  const Tween tween = MoveTo(12, 1).Delay(0.25f).OnComplete([&] { ++completions; });
  RunTenths(2);
  object.SetPosition({2, 0, 0});
  RunTenths(1);
  // The object was moved during the delay, so the start is 2. At 0.3 seconds the tween is 0.05
  // into its one second, and the default curve gives 1 - 0.95 * 0.95.
  EXPECT_NEAR(X(), 2 + 10 * (1 - 0.95 * 0.95), 1e-4);
  RunTenths(15);
  EXPECT_EQ(X(), 12);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayWhileTimeStands) {
  float value = 0;
  Time::SetScale(0);
  MoveTo(1, 0.2f);
  TweenValue(object, 0.0f, 1, 0.2f, [&](float now) { value = now; }).Unscaled();
  RunTenths(2);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, YoyoReturnsToItsStartAlsoWhenCompletedEarly) {
  MoveTo(4, 0.4f).Ease(Ease::Linear).Yoyo(2);
  RunTenths(5);
  // Each direction counts as one of the two rounds: at 0.5 seconds it is 0.1 into the way back, at
  // 4 - 1 = 3.
  EXPECT_NEAR(X(), 3, 1e-4);
  RunTenths(3);
  EXPECT_EQ(X(), 0);

  const Tween endless = MoveTo(4, 0.4f).Yoyo();
  RunTenths(10);
  endless.Complete();
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(endless.IsPlaying());
}

TEST_F(TweenTest, SequenceWaitsForTheLongestOfJoinedStepsAndRewindsEachRound) {
  std::vector<float> seen;
  // One round lasts 0.9 seconds: the move runs from 0.1 to 0.3, the scale from 0.1 to 0.5, and the
  // second move from 0.5 to 0.9.
  Sequence(object)
      .Wait(0.1f)
      .Then(MoveTo(2, 0.2f))
      .With(TweenScale(object, 5, 0.4f))
      .Call([&] { seen.push_back(object.LocalScale().x); })
      .Then(MoveTo(10, 0.4f))
      .Ease(Ease::Linear)
      .Loop();
  RunTenths(6);
  // 0.1 into the second move, a quarter of the way from 2 to 10.
  EXPECT_NEAR(X(), 4, 1e-4);
  RunTenths(5);
  // 0.2 into the second round: position and scale started again from 0 and 1, and are halfway to 2
  // and a quarter of the way to 5.
  EXPECT_NEAR(X(), 1, 1e-4);
  EXPECT_NEAR(object.LocalScale().x, 2, 1e-4);
  RunTenths(4);
  EXPECT_THAT(seen, ElementsAre(5, 5));
  // A step without an end would never let the next one begin, so it is refused.
  EXPECT_THROW(Sequence(object).Then(MoveTo(1, 1).Loop()), std::exception);
}

TEST_F(TweenTest, EndsWithItsOwnerAndASequenceSkipsStepsThatHave) {
  SceneObject& doomed = SceneObject::Create("doomed");
  bool finished = false;
  // The object goes in the middle of its own tween's update, after which neither completion nor
  // the sequence it owns may run.
  TweenMove(doomed, kUp, 0.3f).OnUpdate([&] { doomed.Destroy(); }).OnComplete([] { FAIL(); });
  Sequence(doomed).Wait(0.2f).Call([] { FAIL(); });
  Sequence(object).Then(TweenScale(doomed, 2, 0.5f)).OnComplete([&] { finished = true; });
  RunTenths(4);
  // The step keeps its 0.5 seconds although its target is gone, so the sequence finishes on time
  // and not early.
  EXPECT_FALSE(finished);
  RunTenths(1);
  EXPECT_TRUE(finished);
}

TEST_F(TweenTest, CallbacksMayStopCompleteStartAndThrow) {
  Sequence(object)
      .Call([] { throw std::runtime_error("broken"); })
      .Call([&] {
        // Stops the very sequence that is running this call, so the FAIL below is never reached.
        // The tweens started afterwards must survive, and there are enough of them to make a
        // container grow while it is in use.
        StopTweens(object);
        for (int i = 0; i < 100; ++i) MoveTo(7, 0.1f);
      })
      .Call([] { FAIL(); });
  RunTenths(2);
  EXPECT_EQ(X(), 7);
  // The exception is kept for later and does not stop the sequence from going on to its next call.
  EXPECT_THAT(TakeEscapedExceptions(), SizeIs(1));

  int completions = 0;
  const Tween tween = MoveTo(9, 5).OnComplete([&] { ++completions; });
  // Set separately because the callback needs the finished handle. Completing from inside an
  // update must report completion once, not a second time on return.
  tween.OnUpdate([&] { tween.Complete(); });
  RunTenths(1);
  EXPECT_EQ(X(), 9);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TurnsTheShortWayButSpinsAllTheWay) {
  object.SetEuler({0, 350, 0});
  TweenRotate(object, Vec3(0, 90, 0), 0.2f).Ease(Ease::Linear);
  RunTenths(1);
  // From 350 the short way to 90 is 100 degrees forward, and half of it ends at 400, which is 40.
  EXPECT_NEAR(object.Euler().y, 40, 1e-2);
  RunTenths(1);

  // Facing +x, the world's x axis is the object's own z.
  TweenSpin(object, {720, 0, 0}, 0.8f).Ease(Ease::Linear);
  RunTenths(5);
  // 0.5 of 0.8 seconds is 450 degrees, one full turn and a quarter.
  EXPECT_THAT(object.Up(), IsNear(kForward));
  RunTenths(3);
  TweenLocalSpin(object, {90, 0, 0}, 0.1f);
  RunTenths(1);
  EXPECT_THAT(object.Up(), IsNear(kRight));

  object.SetEuler({0, 0, 10});
  TweenSpinFrom(object, {0, 0, 540}, 0.3f).Ease(Ease::Linear);
  RunTenths(2);
  // It starts 540 degrees away and returns to 10: after two thirds, 180 of them are left.
  EXPECT_NEAR(object.Euler().z, 190, 1e-2);
  // Looking at its own position gives no direction, so the rotation must stay as it is.
  TweenLookAt(object, object.Position(), 0.1f);
  RunTenths(1);
  EXPECT_NEAR(object.Euler().z, 10, 1e-2);
}

TEST_F(TweenTest, JumpRisesAboveTheLine) {
  TweenJump(object, {4, -1, 0}, 3, 0.2f).Ease(Ease::Linear);
  RunTenths(1);
  // Halfway along the line lies (2, -0.5, 0), and the full height of 3 is added there.
  EXPECT_THAT(object.Position(), IsNear(Vec3(2, 2.5f, 0)));
}

struct PathWatcher : Component {
  void Describe(Fields& fields) override { fields.Handler("Note", &PathWatcher::Note); }
  void Note(const std::string& what) { notes += what; }
  std::string notes;
};

TEST_F(TweenTest, PathFromContentRunsAtOneSpeedFacingAheadAndReports) {
  ComponentTypes::Add<PathWatcher>();
  SceneObject& root = Build(R"json({"position": [10, 0, 0], "components": {"PathWatcher": {}},
    "children": [{"name": "walker", "components": {"PathTween": {
      "points": [[0, 0, 0], [0, 0, 1], [3, 0, 1]], "seconds": 0.4, "playOnStart": true,
      "onPlay": "Note(<)", "onUpdate": "Note(.)", "onComplete": "Note(>)"}}}]})json");
  RunTenths(2);
  // The path is 4 long, so after half the time 2 are covered: 1 along z and 1 along x. Equal time
  // for each segment would put the walker at the corner. The points are relative to the parent at
  // x = 10.
  EXPECT_THAT(root.Child(0).Position(), IsNear(Vec3(11, 0, 1)));
  EXPECT_THAT(root.Child(0).Forward(), IsNear(kRight));
  RunTenths(4);
  // Four frames of 0.1 seconds fill the 0.4, and the two frames after that add nothing. The
  // handler is found on the walker's parent.
  EXPECT_EQ(root.Get<PathWatcher>()->notes, "<....>");
}

}  // namespace
}  // namespace modara
