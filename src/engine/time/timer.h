#pragma once

#include <functional>

#include "engine/base/ref.h"

namespace modara {

/// Refers to a one-shot timer on the scaled clock. A timer ends with its owner, but goes on while
/// the owner is merely inactive. Dropping the handle leaves it running.
class Timer {
 public:
  Timer() = default;

  /// Runs `action` after the updates of the first later frame by which `seconds` have passed.
  static Timer Start(const Tracked& owner, float seconds, std::function<void()> action);
  static void CancelAll(const Tracked& owner);

  void Cancel() const;
  /// True once it has fired or was cancelled, and for a handle of no timer.
  bool IsDone() const;

 private:
  friend class Engine;

  static void RunDue();
  static void Clear();

  uint64_t serial = 0;
};

}  // namespace modara
