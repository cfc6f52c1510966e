/*
 * Follows the hooks of components through activation, frames, pausing, destruction and the
 * engine's end. Probe components report each hook, either into the fixture's log as "object.hook"
 * or to a function that acts from inside the hook. The tests compare the order of the reports and
 * which objects survive.
 */
#include "engine/base/error.h"
#include "engine/base/guard.h"
#include "engine/scene/probe.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LifecycleTest : public EngineTest {
 protected:
  // The engine must end before the log does: probes still write to it while they are destroyed,
  // and members of this class go before those of the base.
  ~LifecycleTest() override { engine.reset(); }
  // Empties the log as it is read, so that each check sees only what came since the last.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

TEST_F(LifecycleTest, HooksComeInOrderFromFirstActivationToTheQuit) {
  SceneObject& parent = SceneObject::Create("a");
  parent.SetActive(false);
  parent.Add<Probe>(log);
  SceneObject& child = SceneObject::Create("b", parent);
  child.Add<Probe>(log);
  RunFrames(1);
  EXPECT_THAT(TakeLog(), IsEmpty());

  parent.SetActive(true);
  // Activation runs at once, inside SetActive, and creates the whole tree before it enables any of
  // it.
  EXPECT_THAT(TakeLog(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
  RunFrames(1);
  EXPECT_THAT(TakeLog(),
              ElementsAre("a.start", "b.start", "a.frame", "b.frame", "a.late", "b.late"));

  child.SetActive(false);
  RunFrames(1);
  EXPECT_THAT(TakeLog(), ElementsAre("b.disable", "a.step", "a.frame", "a.late"));

  engine->SetPaused(true);
  RunFrames(3);
  engine->SetPaused(false);
  engine.reset();
  // The three paused frames add nothing. The inactive child hears nothing of the pause or the quit
  // and is not disabled again, but it is still orphaned and destroyed.
  EXPECT_THAT(TakeLog(), ElementsAre("a.pause", "a.resume", "a.quit", "a.orphaned", "b.orphaned",
                                     "a.disable", "a.destroy", "b.destroy"));
}

TEST_F(LifecycleTest, AnObjectMayBeDestroyedFromInsideAnyOfItsHooks) {
  SceneObject::Create("bystander");
  const int before = SceneObject::LiveCount();
  for (const std::string fatal : {"create", "enable", "start", "step", "frame", "late"}) {
    SCOPED_TRACE(fatal);
    int destroyed = 0;
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<Probe> probe =
        SceneObject::Create("child", parent).Add<Probe>([&](Probe& self, const std::string& hook) {
          destroyed += hook == "destroy";
          // Destroying again from inside the destroy hook must change nothing, so the count ends
          // at 1.
          if (hook != fatal && hook != "destroy") return;
          self.Object().Destroy();
          parent->Destroy();
        });
    // Even when create or enable was fatal, the probe outlives the call that added it; it goes
    // while the frames run.
    EXPECT_TRUE(probe);
    // One frame would not do, as a new object gets no step in the frame that starts it.
    RunFrames(3);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(parent);
    EXPECT_EQ(destroyed, 1);
    EXPECT_THAT(ErrorOf([&] { probe->Object(); }), HasSubstr("Probe"));
  }
  EXPECT_EQ(SceneObject::LiveCount(), before);
}

TEST_F(LifecycleTest, AnObjectThatLeavesADoomedParentLivesOn) {
  const Ref<SceneObject> home = SceneObject::Create("home");
  SceneObject& doomed = SceneObject::Create("doomed");
  const Ref<SceneObject> guest = SceneObject::Create("guest", doomed);
  guest->Add<Probe>([home](Probe& self, const std::string& hook) {
    // The orphaned hook is the last chance to leave a doomed parent. It also comes when the engine
    // ends, and then there is no home to move to.
    if (hook == "orphaned" && !Engine::Current().IsShuttingDown()) self.Object().SetParent(home);
  });
  doomed.Destroy();
  RunFrames(1);
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->Path(), "home/guest");
  EXPECT_TRUE(guest->IsActive());
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnHook) {
  SceneObject::Create("a").Add<Probe>([](Probe&, const std::string& hook) {
    if (hook == "frame") throw Error("broken");
  });
  SceneObject::Create("b").Add<Probe>(log);
  RunFrames(1);
  // b comes after a in the frame, so its hook shows that the throw did not stop the round.
  EXPECT_THAT(log, testing::Contains("b.frame"));
  EXPECT_THAT(TakeEscapedExceptions(), ElementsAre("broken"));
}

}  // namespace
}  // namespace modara
