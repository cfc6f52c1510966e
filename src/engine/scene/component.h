#pragma once

#include <functional>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/time/routine.h"
#include "engine/time/timer.h"

namespace modara {

class Fields;
class SceneObject;

/// The base of everything that gives a scene object behaviour or looks. The object owns it.
///
/// A component comes to life when its object is first active, inside the call that made it so and
/// after all fields of its template are set. An exception that escapes a hook ends that hook only.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *ownerObject; }

  /// A disabled component gets no frame, step or start hook; its routines and timers go on.
  bool IsEnabled() const { return lifeState.enabled; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return lifeState.running; }

  /// Declares the fields that templates set and copies keep, and the handlers that content and
  /// messages call by name. It must do nothing else, and declare the same on every call.
  virtual void Describe(Fields&) {}

  /// Called once the fields were set from outside: when the whole template or copy stands, before
  /// anything in it comes to life and also while it is inactive; and after an animation wrote some.
  virtual void OnFieldsSet() {}

  /// Calls the handler declared under `name`; false when there is none. The argument is read as
  /// the type of the handler's parameter, if it has one.
  bool CallHandler(std::string_view name, std::string_view argument = {});

  /// Runs a routine up to its first wait. It stops when this component's object is deactivated,
  /// and never begins on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines() { ++lifeState.routineEpoch; }
  /// Changes whenever this component's routines are stopped.
  uint32_t RoutineEpoch() const { return lifeState.routineEpoch; }

  /// A timer that this component owns.
  Timer After(float seconds, std::function<void()> action);
  void CancelTimers();

  /// Removes this component alone from its object, at the end of the frame.
  void Remove();

 protected:
  /// Once, when the object is first active, whether or not this component is enabled. Components
  /// that become active together are all created, parents first, before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before this component's first `OnFrame`.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// An ancestor of the object is about to be destroyed. An object that moves elsewhere now lives
  /// on.
  virtual void OnAncestorDestroying() {}
  /// Only if `OnCreate` ran. Everything that is destroyed with it can still be reached.
  virtual void OnDestroy() {}

  // These two also reach components that are inactive or have not come to life.
  /// The object has another parent; `keptWorldPose` says which of its poses stayed.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}
  /// A child of the object came, went, changed its place or was switched on or off.
  virtual void OnChildrenChanged() {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;

  // Override these like any other hook. They are private because the versions here take the
  // component off that hook's list, so an override must not call them.
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

  struct LifeState {
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool ended = false;
    /// One bit for each `FrameHook`.
    uint8_t listedHooks = 0;
    uint8_t unusedHooks = 0;
    uint32_t routineEpoch = 0;
  };

  SceneObject* ownerObject = nullptr;
  LifeState lifeState;
};

}  // namespace modara
