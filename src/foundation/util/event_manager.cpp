/*
 * Keeps a list of handlers for each event id, in order of registration, and calls them from the
 * back. Handlers may change the list while it is being walked, so `NotifyEvent` goes by position
 * instead of iterator. The count of running notifications tells the adding side when it may drop
 * dead entries.
 */
#include "foundation/util/event_manager.h"

#include <algorithm>

#include "engine/base/guard.h"

namespace modara {

void EventManager::AddEventListenerImpl(int eventId, const EventDelegate& eventFunc, LifeId uiGui) {
  EventList& list = eventHash[eventId];
  // Dropping those whose owner has gone would shift the list under a notification's feet.
  if (notificationsUnderWay == 0) {
    std::erase_if(list, [](const EventEntity& entity) { return !entity.func; });
  }
  if (!IsHasEventDelegate(list, eventFunc, uiGui)) list.push_back({eventFunc, uiGui});
}

void EventManager::RemoveEventListenerImpl(int eventId, const EventDelegate& eventFunc,
                                           LifeId uiGui) {
  const auto found = eventHash.find(eventId);
  if (found != eventHash.end()) RemoveEventDelegate(found->second, eventFunc, uiGui);
}

bool EventManager::IsHasEventDelegate(const EventList& eventlist, const EventDelegate& eventFunc,
                                      LifeId uiGui) {
  return std::any_of(eventlist.begin(), eventlist.end(),
                     [&](const EventEntity& entity) { return entity.Matches(eventFunc, uiGui); });
}

bool EventManager::RemoveEventDelegate(EventList& eventlist, const EventDelegate& eventFunc,
                                       LifeId uiGui) {
  // Searches from the back, so the newest match goes, and one at most.
  for (auto entity = eventlist.end(); entity != eventlist.begin();) {
    if (!(--entity)->Matches(eventFunc, uiGui)) continue;
    eventlist.erase(entity);
    return true;
  }
  return false;
}

void EventManager::NotifyEvent(int eventId, const EventArgs& args) {
  const auto found = eventHash.find(eventId);
  if (found == eventHash.end()) return;
  // The reference holds while handlers register for other ids: map nodes don't move, and lists are
  // never taken out of the map.
  const EventList& list = found->second;
  // A count and not a flag, because a handler may raise another event inside this one.
  ++notificationsUnderWay;
  // With three handlers the places are 3, 2, 1. If the one at 3 removes itself, place 2 is still
  // the next; if it removes two, place 2 exceeds the size of 1 and the walk ends.
  for (size_t place = list.size(); place > 0 && place <= list.size(); --place) {
    // The copy lets a handler remove itself.
    Guarded([handler = list[place - 1].func, &args] { handler(args); });
  }
  --notificationsUnderWay;
}

}  // namespace modara
