/*
 * Keeps one list of subscriptions for every event type and matches them by id. Posted events wait
 * in a queue for the frame hook, while sent ones go straight to the same delivery step.
 */
#include "framework/events/event_service.h"

#include <algorithm>

#include "engine/base/guard.h"

namespace modara {

int NewNoticeId() {
  static int last = 0;
  return ++last;
}

void EventService::Subscribe(int id, NoticeHandler handler) {
  // Handlers whose owner is gone are swept out here, so they don't pile up as new ones subscribe.
  std::erase_if(subscriptions, [](const Subscription& other) { return !other.handler; });
  Subscription subscription{id, std::move(handler)};
  if (!Holds(subscription)) subscriptions.push_back(std::move(subscription));
}

void EventService::Unsubscribe(int id, const NoticeHandler& handler) {
  std::erase(subscriptions, Subscription{id, handler});
}

void EventService::Unsubscribe(int id, const Tracked& owner) {
  std::erase_if(subscriptions, [&](const Subscription& other) {
    return other.id == id && other.handler.Id().owner == owner.Life();
  });
}

void EventService::UnsubscribeAll(const Tracked& owner) {
  std::erase_if(subscriptions, [&](const Subscription& other) {
    return other.handler.Id().owner == owner.Life();
  });
}

void EventService::OnFrame() {
  while (!queue.empty()) {
    const Posted posted = std::move(queue.front());
    // Taken off the queue before delivery, so handlers may post more. The loop runs until the
    // queue is empty, so those events still go out in this frame.
    queue.pop_front();
    Deliver(posted.id, *posted.event);
  }
}

void EventService::Deliver(int id, const Notice& event) {
  // Handlers subscribe and unsubscribe while they run, so the walk is over a copy.
  for (const Subscription& subscription : std::vector(subscriptions)) {
    // Holds looks at the live list: a handler that an earlier one has just unsubscribed is
    // skipped. One added during the walk isn't in the copy and first hears the next event.
    if (subscription.id == id && Holds(subscription)) Guarded([&] { subscription.handler(event); });
  }
}

bool EventService::Holds(const Subscription& subscription) const {
  return std::find(subscriptions.begin(), subscriptions.end(), subscription) != subscriptions.end();
}

}  // namespace modara
