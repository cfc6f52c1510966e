#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/base/user_data.h"
#include "framework/events/delegate.h"

namespace modara {

/// The base of the framework's events, which travel through the `EventService`.
struct Notice {
  /// What the caller handed to the request that this event answers.
  UserData userData;

  /// Whether the request's user data was `Ref(requester)`.
  template <class T>
  bool IsFor(const T& requester) const {
    const Ref<T>* ref = userData.Find<Ref<T>>();
    return ref && ref->Get() == &requester;
  }
};

using NoticeHandler = Delegate<Notice>;

int NewNoticeId();

/// The id under which events of that type are subscribed. It holds for one run.
template <std::derived_from<Notice> Event>
int NoticeId() {
  static const int id = NewNoticeId();
  return id;
}

/// The outcome of loading a table, the configuration or a dictionary.
struct LoadNotice : Notice {
  std::string name;
  std::string assetName;
  /// Why it failed; empty on success.
  std::string error;
};

}  // namespace modara
