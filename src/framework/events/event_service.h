#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/events/notice.h"
#include "framework/service.h"

namespace modara {

/// Carries the framework's events. Handlers run in the order in which they subscribed and end with
/// their owner; one that throws doesn't stop the others.
class EventService : public Service {
 public:
  /// `handler` is a method of the owner or a lambda, taking `const Event&` or nothing.
  template <std::derived_from<Notice> Event, class Owner, class Handler>
  void Subscribe(Owner& owner, Handler handler) {
    Subscribe(NoticeId<Event>(), NoticeHandler(Delegate<Event>(owner, std::move(handler))));
  }

  /// Removes the owner's handlers of that event.
  template <std::derived_from<Notice> Event>
  void Unsubscribe(const Tracked& owner) {
    Unsubscribe(NoticeId<Event>(), owner);
  }
  void UnsubscribeAll(const Tracked& owner);

  /// Queues the event for this service's next frame hook. Events arrive in the order posted, and
  /// reach those who are subscribed then.
  template <std::derived_from<Notice> Event>
  void Post(Event event) {
    queue.push_back({NoticeId<Event>(), std::make_shared<Event>(std::move(event))});
  }

  /// Delivers the event inside this call.
  template <std::derived_from<Notice> Event>
  void Send(const Event& event) {
    Deliver(NoticeId<Event>(), event);
  }

  /// The same by `NoticeId`. Subscribing a handler twice does nothing.
  void Subscribe(int id, NoticeHandler handler);
  void Unsubscribe(int id, const NoticeHandler& handler);

 private:
  struct Subscription {
    int id;
    NoticeHandler handler;
    friend bool operator==(const Subscription&, const Subscription&) = default;
  };

  struct Posted {
    int id;
    std::shared_ptr<const Notice> event;
  };

  void OnFrame() override;
  void Unsubscribe(int id, const Tracked& owner);
  void Deliver(int id, const Notice& event);
  bool Holds(const Subscription& subscription) const;

  std::vector<Subscription> subscriptions;
  std::deque<Posted> queue;
};

}  // namespace modara
