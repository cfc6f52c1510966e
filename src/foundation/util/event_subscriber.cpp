/*
 * Keeps its own record of each subscription it passes to the framework's event service, so that
 * `UnSubscribeAll` can hand every pair back. `Clear` empties the record alone, so `UnSubscribeAll`
 * has to run before it if the handlers are to stop.
 */
#include "foundation/util/event_subscriber.h"

#include "foundation/game_entry.h"
#include "framework/events/event_service.h"

namespace modara {

std::shared_ptr<EventSubscriber> EventSubscriber::Create(Ref<Tracked> owner) {
  auto subscriber = ReferencePool::Acquire<EventSubscriber>();
  // Set after acquiring, because the pool is given no owner.
  subscriber->owner = owner;
  return subscriber;
}

void EventSubscriber::Subscribe(int id, const NoticeHandler& handler) {
  if (!handler) throw Error("Event handler is invalid.");
  dicEventHandler.emplace(id, handler);
  GameEntry::Event->Subscribe(id, handler);
}

void EventSubscriber::UnSubscribe(int id, const NoticeHandler& handler) {
  const auto isThatPair = [&](const auto& pair) {
    return pair.first == id && pair.second == handler;
  };
  // The record is checked first, so a pair unknown here never reaches the service.
  if (std::erase_if(dicEventHandler, isThatPair) == 0) {
    throw Error("Event '{}' not exists specified handler.", id);
  }
  GameEntry::Event->Unsubscribe(id, handler);
}

void EventSubscriber::UnSubscribeAll() {
  for (const auto& [id, handler] : dicEventHandler) GameEntry::Event->Unsubscribe(id, handler);
  dicEventHandler.clear();
}

void EventSubscriber::Clear() {
  dicEventHandler.clear();
  owner = nullptr;
}

}  // namespace modara
