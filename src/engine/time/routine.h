#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/ref.h"

namespace modara {

class RunningRoutine;

/// A timed routine: a coroutine that waits with `co_await Seconds(0.3f)`, or for another routine
/// with `co_await Other()`. It does nothing until `Component::StartRoutine` is given it.
///
/// It must not be a capturing lambda or take references. Name a lambda or an aggregate before you
/// pass it inside a `co_await` expression: g++ 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// When a routine ends, the one that waited for it goes on.
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept {
      return finished.promise().caller;
    }
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }

    RunningRoutine* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller) const {
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().exception) std::rethrow_exception(handle.promise().exception);
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Handle coroutine) : handle(coroutine) {}

  Handle handle;
};

/// What a routine can wait for; made by the functions below.
class Wait {
 public:
  enum class Until { Scaled, Unscaled, EndOfFrame, PhysicsStep };

  explicit Wait(Until kind, float duration = 0) : until(kind), seconds(duration) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

 private:
  Until until;
  float seconds;
};

/// Waits of a length end after the updates of a later frame, never in the frame that began them.
inline Wait Seconds(float seconds) { return Wait(Wait::Until::Scaled, seconds); }
inline Wait UnscaledSeconds(float seconds) { return Wait(Wait::Until::Unscaled, seconds); }
inline Wait NextFrame() { return UnscaledSeconds(0); }
/// Ends after this frame's drawing.
inline Wait EndOfFrame() { return Wait(Wait::Until::EndOfFrame); }
inline Wait NextPhysicsStep() { return Wait(Wait::Until::PhysicsStep); }

/// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> running) : routine(running) {}

  bool IsRunning() const;
  /// A routine that stops itself goes on to its next wait, and no further.
  void Stop() const;

 private:
  Ref<RunningRoutine> routine;
};

}  // namespace modara
