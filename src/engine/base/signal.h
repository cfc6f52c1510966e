#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace modara {

/// A list of listeners, each of which ends with its owner. They are called in the order in which
/// they came. A listener may add and remove listeners; one added during a call waits for the next.
template <class... Args>
class Signal {
 public:
  void Listen(const Tracked& owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners, [](const Listener& other) { return !other.owner.IsAlive(); });
    listeners.push_back({nextSerial++, owner.Life(), std::move(listener)});
  }

  /// Removes every listener of that owner.
  void Forget(const Tracked& owner) {
    std::erase_if(listeners, [&](const Listener& other) { return other.owner == owner.Life(); });
  }

  void Clear() { listeners.clear(); }

  void Emit(Args... args) const {
    const uint64_t end = nextSerial;
    for (const Listener* next = From(0); next && next->serial < end;) {
      // The copy lets a listener remove itself.
      const Listener listener = *next;
      if (listener.owner.IsAlive()) listener.call(args...);
      next = From(listener.serial + 1);
    }
  }

 private:
  struct Listener {
    uint64_t serial;
    LifeId owner;
    std::function<void(Args...)> call;
  };

  const Listener* From(uint64_t serial) const {
    for (const Listener& listener : listeners) {
      if (listener.serial >= serial) return &listener;
    }
    return nullptr;
  }

  std::vector<Listener> listeners;
  uint64_t nextSerial = 0;
};

}  // namespace modara
