#pragma once

#include <concepts>
#include <memory>

#include "engine/base/ref.h"

namespace modara {

/// The points of a frame at which systems run, in the order in which they come.
enum class Phase {
  Deliver,      ///< what other threads and the network have sent reaches the main loop
  Input,        ///< this frame's input is known; UI events fire
  PhysicsStep,  ///< once for each step, after the components' step hooks
  Tweens,
  Animation,
  Layout,  ///< after the late updates; runs whether or not the frame is drawn
  Draw,    ///< only when a picture is wanted, with step-driven objects between their two poses
  Save,    ///< last in a frame, and also after a pause and at the quit
};

/// A part of the engine with state of its own and a place in the frame.
class System : public Tracked {
 public:
  virtual void Run(Phase) {}
  virtual void OnAppPause(bool /*paused*/) {}
};

/// Owns the systems. Each is made on first use, so a program pays only for what it touches: no
/// sound device without a sound, no GL context without a picture. They end with the engine, after
/// the scenes and the cached assets, the youngest first.
class Systems {
 public:
  template <std::derived_from<System> T>
  static T& Get() {
    if (T* running = Find<T>()) return *running;
    auto system = std::make_unique<T>();
    instance<T> = *system;
    Add(std::move(system));
    return *instance<T>;
  }

  /// The system if something has used it, else null.
  template <std::derived_from<System> T>
  static T* Find() {
    return instance<T>.Get();
  }

 private:
  friend class Engine;

  static void Add(std::unique_ptr<System> system);
  static void Run(Phase phase);
  static void NotifyPause(bool paused);
  static void Clear();

  template <class T>
  static inline Ref<T> instance;
};

}  // namespace modara
