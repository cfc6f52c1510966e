/*
 * Finds the running components of an object that implement a listener interface, and calls one
 * hook on each, every call inside its own `Guarded`.
 */
#pragma once

#include <vector>

#include "engine/base/guard.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input/pointer.h"

namespace modara {

/// The object's running components that are a `Listener`; none for null.
template <class Listener>
std::vector<Ref<Listener>> ListenersOf(const Ref<SceneObject>& object) {
  if (!object) return {};
  std::vector<Ref<Listener>> listeners = object->GetAll<Listener>();
  std::erase_if(listeners, [](const Ref<Listener>& listener) {
    return !listener.template As<Component>()->IsActiveAndEnabled();
  });
  return listeners;
}

template <class Listener>
void Tell(const Ref<SceneObject>& object, void (Listener::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  // The loop runs over a list of its own, so a hook may add or remove components without
  // disturbing it. Whether a listener is enabled is checked before the first hook runs, not
  // between hooks.
  for (const Ref<Listener>& listener : ListenersOf<Listener>(object)) {
    Guarded([&] { (*listener.*hook)(event); });
  }
}

}  // namespace modara
