/*
 * Checks the order in which the framework's services call back into game code: procedures as they
 * start, change and shut down, and event handlers as posted events are delivered. Both tests
 * record the calls in a list and compare it after running frames. The last test covers the
 * reference pool, where the rule is that an object still held by someone is not handed out again.
 */
#include "engine/base/guard.h"
#include "framework/class_registry.h"
#include "framework/components.h"
#include "framework/events/event_service.h"
#include "framework/procedures/procedure_service.h"
#include "framework/reference_pool.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {

class LoggedProcedure : public Procedure {
 public:
  // Static, so it can still be read after engine.reset() has ended the procedures.
  static inline std::vector<std::string> log;

 protected:
  void Note(const std::string& step) { log.push_back(step + " " + TypeName(typeid(*this))); }
  void OnInit(ProcedureService&) override { Note("init"); }
  void OnEnter(ProcedureService&) override { Note("enter"); }
  void OnLeave(bool isShutdown) override { Note(isShutdown ? "quit" : "leave"); }
};

class SecondStep : public LoggedProcedure {};

class FirstStep : public LoggedProcedure {
  void OnUpdate(float, float) override {
    // The change takes place within this call: SecondStep is entered before "changed" is noted,
    // and the code after it runs in a procedure already left.
    Services::Get<ProcedureService>().ChangeTo<SecondStep>();
    Note("changed");
  }
};

namespace {

using testing::ElementsAre;

class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { AddFrameworkComponents(); }
};

TEST_F(ServicesTest, ProceduresStartAfterTheFirstFrameAndChangeInsideTheCall) {
  ClassRegistry<Procedure>::Add<FirstStep, SecondStep>();
  Build(R"({"components": {"ProcedureService":
            {"procedures": ["SecondStep", "FirstStep"], "entrance": "FirstStep"}}})");
  // Procedures are initialised in listed order, then the entrance is entered. Its first update
  // comes only in a later frame, or the log would already show the change.
  RunFrames(1);
  EXPECT_THAT(std::exchange(LoggedProcedure::log, {}),
              ElementsAre("init SecondStep", "init FirstStep", "enter FirstStep"));
  RunFrames(2);
  engine.reset();
  EXPECT_THAT(LoggedProcedure::log, ElementsAre("leave FirstStep", "enter SecondStep",
                                                "changed FirstStep", "quit SecondStep"));
}

TEST_F(ServicesTest, PostedEventsReachThoseSubscribedOnDelivery) {
  struct Numbered : Notice {
    int number;
  };
  EventService& events = *Build(R"({"components": {"EventService": {}}})").Get<EventService>();
  // Posted before there are any subscribers. Delivery waits for the next frame and goes to those
  // subscribed by then.
  events.Post(Numbered{{}, 1});
  events.Post(Numbered{{}, 2});

  Tracked thrower, steady, dropped;
  std::vector<int> heard;
  events.Subscribe<Numbered>(thrower, [&] {
    // The thrower removes itself and a handler that hasn't been called yet, then throws. The
    // steady handler must still get both events, and the second event throws nothing more, hence
    // one exception.
    events.UnsubscribeAll(thrower);
    events.Unsubscribe<Numbered>(dropped);
    throw Error("A handler fails.");
  });
  events.Subscribe<Numbered>(dropped, [&] { heard.push_back(-1); });
  events.Subscribe<Numbered>(steady, [&](const Numbered& event) { heard.push_back(event.number); });
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_EQ(TakeEscapedExceptions().size(), 1u);
}

TEST(ReferencePoolTest, NeverHandsOneObjectToTwoHolders) {
  struct Payload : Poolable {
    void Clear() override { coins = 0; }
    int coins = 0;
  };
  auto stale = ReferencePool::Acquire<Payload>();
  // A plain pointer doesn't count as a holder, so the object can be reused once stale lets go.
  const Payload* address = stale.get();
  stale->coins = 5;
  ReferencePool::Release(stale);
  // Releasing twice must not put the object in the pool twice, or the last two Acquire calls could
  // return the same one.
  ReferencePool::Release(stale);
  EXPECT_EQ(stale->coins, 0);
  EXPECT_NE(ReferencePool::Acquire<Payload>(), stale);

  stale.reset();
  const auto reused = ReferencePool::Acquire<Payload>();
  EXPECT_EQ(reused.get(), address);
  EXPECT_NE(ReferencePool::Acquire<Payload>(), reused);
}

}  // namespace
}  // namespace modara
