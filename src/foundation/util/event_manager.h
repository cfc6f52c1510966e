#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/user_data.h"
#include "foundation/constant.h"
#include "foundation/util/singleton.h"
#include "framework/events/delegate.h"

namespace modara {

/// The arguments of a game event, read by position and exact type.
class EventArgs {
 public:
  EventArgs() = default;
  EventArgs(std::initializer_list<UserData> values) : values(values) {}

  size_t Size() const { return values.size(); }

  /// Null when there is no such argument or it has another type.
  template <class T>
  const T* Find(size_t index) const {
    return index < values.size() ? values[index].Find<T>() : nullptr;
  }

  template <class T>
  const T& At(size_t index) const {
    const T* value = Find<T>(index);
    if (!value) throw Error("Argument {} of the event is missing or of another type.", index);
    return *value;
  }

 private:
  std::vector<UserData> values;
};

/// The game's event bus; `Constant::Event` lists the ids. Handlers run inside the call that raises
/// the event, the newest first, and end with their owner. Main loop only.
///
///     EventManager::Instance().AddEventListener(Constant::Event::LevelChange, {*this,
///     &Bar::Fill}); EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormOpen, {formId});
class EventManager : public Singleton<EventManager> {
 public:
  using EventDelegate = Delegate<EventArgs>;

  /// Adding a handler again, or removing one that isn't there, does nothing.
  void AddEventListener(int eventId, const EventDelegate& eventFunc) {
    AddEventListenerImpl(eventId, eventFunc, {});
  }
  void RemoveEventListener(int eventId, const EventDelegate& eventFunc) {
    RemoveEventListenerImpl(eventId, eventFunc, {});
  }
  /// Untyped handlers are not supported.
  [[noreturn]] void AddEventListener(const UserData&, const UserData&) {
    throw Error("AddEventListener(object, object) is not implemented.");
  }

  /// The same on behalf of a form, so that two forms may register one handler.
  void AddUIEventListener(const Tracked& uiGui, int eventId, const EventDelegate& eventFunc) {
    AddEventListenerImpl(eventId, eventFunc, uiGui.Life());
  }
  void RemoveUIEventListener(const Tracked& uiGui, int eventId, const EventDelegate& eventFunc) {
    RemoveEventListenerImpl(eventId, eventFunc, uiGui.Life());
  }

  /// A handler may remove itself. One that is added meanwhile waits for the next event, and a
  /// handler that removes so many that the next place in the list is gone ends the event.
  void NotifyEvent(int eventId, const EventArgs& args = {});

 private:
  struct EventEntity {
    EventDelegate func;
    /// Names nothing for a plain registration.
    LifeId uiGui;

    /// With no form given, the handler alone decides.
    bool Matches(const EventDelegate& handler, LifeId form) const {
      return func == handler && (form == LifeId{} || uiGui == form);
    }
  };
  using EventList = std::vector<EventEntity>;

  void AddEventListenerImpl(int eventId, const EventDelegate& eventFunc, LifeId uiGui);
  void RemoveEventListenerImpl(int eventId, const EventDelegate& eventFunc, LifeId uiGui);
  static bool IsHasEventDelegate(const EventList& eventlist, const EventDelegate& eventFunc,
                                 LifeId uiGui);
  static bool RemoveEventDelegate(EventList& eventlist, const EventDelegate& eventFunc,
                                  LifeId uiGui);

  std::map<int, EventList> eventHash;
  int notificationsUnderWay = 0;
};

}  // namespace modara
