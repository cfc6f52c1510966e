/*
 * Checks how handlers are registered, called and dropped, first on a bare EventManager and then
 * through an EventSubscriber. The fixture is itself the owner of the handlers A, B and C, and each
 * appends its letter to one shared string. Raise sends the event and takes that string, so the
 * order of its letters is the order of the calls.
 */
#include "foundation/util/event_manager.h"

#include <optional>

#include "foundation/support/foundation_test.h"
#include "foundation/util/event_subscriber.h"
#include "framework/events/event_service.h"
#include "support/matchers.h"

namespace modara {
namespace {

constexpr int kEvent = 1;

class EventManagerTest : public testing::Test, public Tracked {
 public:
  void A() { calls += 'A'; }
  void B() { calls += 'B'; }
  void C(const EventArgs&) {
    calls += 'C';
    if (duringC) duringC();
  }

 protected:
  // Add and Remove build separate handlers from the same owner and method, so removal depends on
  // the two comparing equal.
  void Add(auto method) { bus.AddEventListener(kEvent, {*this, method}); }
  void Remove(auto method) { bus.RemoveEventListener(kEvent, {*this, method}); }

  std::string Raise() {
    bus.NotifyEvent(kEvent);
    return std::exchange(calls, {});
  }

  EventManager bus;
  std::string calls;
  // Runs inside C, that is, while NotifyEvent is still going through the handlers.
  std::function<void()> duringC;
};

using Self = EventManagerTest;

TEST_F(EventManagerTest, CallsEachHandlerOnceNewestFirstWhileItsOwnerLives) {
  EXPECT_EQ(Raise(), "");
  std::optional<Tracked> owner(std::in_place);
  Add(&Self::A);
  bus.AddEventListener(kEvent, {*owner, [this] { calls += '-'; }});
  Add(&Self::B);
  // A is already registered and keeps its old place. Were it moved or added again, an A would lead
  // the result.
  Add(&Self::A);
  EXPECT_EQ(Raise(), "B-A");
  owner.reset();
  Remove(&Self::B);
  EXPECT_EQ(Raise(), "A");
}

TEST_F(EventManagerTest, FormsRegisterOneHandlerSeparately) {
  Tracked first, second;
  bus.AddUIEventListener(first, kEvent, {*this, &Self::A});
  Add(&Self::A);
  Add(&Self::B);
  bus.AddUIEventListener(second, kEvent, {*this, &Self::A});
  // The two registrations of A made before B give one call, while that of the second form gets its
  // own, ahead of B.
  EXPECT_EQ(Raise(), "ABA");
  Remove(&Self::A);
  bus.RemoveUIEventListener(second, kEvent, {*this, &Self::A});
  EXPECT_EQ(Raise(), "BA");
}

TEST_F(EventManagerTest, AHandlerMayChangeTheListThatIsBeingWalked) {
  Add(&Self::A);
  Add(&Self::C);
  duringC = [this] {
    Remove(&Self::C);
    Add(&Self::B);
  };
  // B is added during the walk and has to wait for the next event, while A is still reached.
  EXPECT_EQ(Raise(), "CA");

  Add(&Self::C);
  duringC = [this] {
    Remove(&Self::C);
    Remove(&Self::B);
  };
  // Here C removes itself and B, the next in line. This walk ends after C, and A is called again
  // from the next event on.
  EXPECT_EQ(Raise(), "C");
  EXPECT_EQ(Raise(), "A");
}

using EventSubscriberTest = FoundationTest;

TEST_F(EventSubscriberTest, DropsItsSubscriptionsAtOnce) {
  struct Ping : Notice {};
  Tracked owner;
  int pings = 0;
  const NoticeHandler count(owner, [&] { ++pings; });
  const auto subscriber = EventSubscriber::Create(owner);
  subscriber->Subscribe(NoticeId<Ping>(), count);
  EXPECT_EQ(ErrorOf([&] { subscriber->UnSubscribe(-7, count); }),
            "Event '-7' not exists specified handler.");
  EXPECT_EQ(ErrorOf([&] { subscriber->Subscribe(1, {}); }), "Event handler is invalid.");

  // No frame runs in this test, so the count of one shows that Send calls the handler before it
  // returns.
  GameEntry::Event->Send(Ping());
  subscriber->UnSubscribeAll();
  GameEntry::Event->Send(Ping());
  EXPECT_EQ(pings, 1);
}

}  // namespace
}  // namespace modara
