/*
 * Checks when routines and timers resume and what ends them. A worker component notes the frame
 * number at each point it reaches, and the tests compare that list with frames worked out in
 * advance, or expect it to stay empty once a routine has been ended.
 */
#include "engine/base/error.h"
#include "engine/base/guard.h"
#include "engine/base/time.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::ElementsAre;

struct Worker : Component {
  void Mark() { frames->push_back(Time::Frame()); }

  Routine Pause(float seconds) {
    co_await Seconds(seconds);
    Mark();
  }

  Routine WaitInEveryWay() {
    Mark();
    co_await EndOfFrame();
    Mark();
    co_await NextFrame();
    Mark();
    co_await Pause(1);
    co_await NextPhysicsStep();
    // Marks only if resumed inside a physics step; a resumption elsewhere would leave the list one
    // entry short.
    if (Time::InStep()) Mark();
  }

  // The action is taken by value, so the coroutine keeps its own copy across the waits.
  Routine RunThenTick(std::function<void()> action) {
    co_await NextFrame();
    action();
    // Never returns by itself, and each turn would leave a mark, so an empty list proves that
    // nothing ran after the action.
    for (;;) co_await Pause(0);
  }

  // Shared, so a test can still read the list after the worker is destroyed.
  std::shared_ptr<std::vector<int64_t>> frames = std::make_shared<std::vector<int64_t>>();
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RunsAtOnceAndResumesOnTheRightFrames) {
  auto& worker = SceneObject::Create("worker").Add<Worker>();
  const RoutineHandle routine = worker.StartRoutine(worker.WaitInEveryWay());
  RunSeconds(2);
  // The start runs up to its first wait in frame 0, and the one-second pause spans the 45 frames
  // from 2 to 47.
  EXPECT_THAT(*worker.frames, ElementsAre(0, 1, 2, 47, 48));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, RoutinesAndTimersFollowTheTimeScale) {
  auto& worker = SceneObject::Create("worker").Add<Worker>();
  worker.StartRoutine(worker.Pause(2));
  worker.After(2, [&] { worker.Mark(); });
  Time::SetScale(0);
  RunFrames(10);
  Time::SetScale(2);
  RunFrames(50);
  // Nothing advances in the first 10 frames; at double speed 2 seconds then pass in 45 frames, so
  // both end in frame 55.
  EXPECT_THAT(*worker.frames, ElementsAre(55, 55));
}

TEST_F(RoutineTest, ARoutineMayEndItselfFromInside) {
  const std::function<void(Worker&)> endings[] = {
      [](Worker& worker) { worker.StopRoutines(); },
      [](Worker& worker) { worker.Object().Destroy(); },
      [](Worker& worker) { worker.Remove(); },
      [](Worker& worker) {
        // Switching off ends the routine for good, and switching on again must not revive it.
        worker.Object().SetActive(false);
        worker.Object().SetActive(true);
      },
      [](Worker&) { throw Error("gave up"); },
  };
  for (const auto& end : endings) {
    auto& worker = SceneObject::Create("worker").Add<Worker>();
    const auto frames = worker.frames;
    const RoutineHandle routine = worker.StartRoutine(worker.RunThenTick([&] { end(worker); }));
    RunFrames(4);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(frames->empty());
  }
  EXPECT_THAT(TakeEscapedExceptions(), ElementsAre("gave up"));
}

TEST_F(RoutineTest, ATimerOutlastsDeactivationButNotItsOwner) {
  auto& worker = SceneObject::Create("worker").Add<Worker>();
  std::vector<int> fired;
  const Timer late = worker.After(3, [&] { fired.push_back(3); });
  // Due only 5 ms after the timer below, within the same frame. The earlier one must run first
  // although it was added later, and its Cancel must still take effect.
  const Timer cancelled = worker.After(1.01f, [&] { fired.push_back(2); });
  worker.After(1.005f, [&] {
    fired.push_back(1);
    cancelled.Cancel();
    worker.Object().Destroy();
  });
  worker.Object().SetActive(false);
  EXPECT_FALSE(late.IsDone());
  RunSeconds(4);
  EXPECT_THAT(fired, ElementsAre(1));
  EXPECT_TRUE(late.IsDone());
}

}  // namespace
}  // namespace modara
