/*
 * Keeps timers in one list sorted by due time, and runs the actions of those that are due. A
 * `Timer` holds just a serial number, so its methods search the list for it.
 */
#include "engine/time/timer.h"

#include <algorithm>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/time.h"

namespace modara {
namespace {

struct Pending {
  uint64_t serial;
  LifeId owner;
  int64_t startFrame;
  double dueAt;
  std::function<void()> action;

  bool IsDue() const {
    return Time::Frame() > startFrame && Time::Scaled() >= dueAt - Time::kRounding;
  }
};

/// In the order in which they will fire.
std::vector<Pending> pending;
// Raised before use, so 0 stays the serial of a handle without a timer.
uint64_t lastSerial = 0;

}  // namespace

Timer Timer::Start(const Tracked& owner, float seconds, std::function<void()> action) {
  Timer timer;
  timer.serial = ++lastSerial;
  const double dueAt = Time::Scaled() + seconds;
  // `upper_bound` puts a timer behind those due at the same moment, so these fire in the order of
  // their start.
  pending.insert(std::ranges::upper_bound(pending, dueAt, {}, &Pending::dueAt),
                 {timer.serial, owner.Life(), Time::Frame(), dueAt, std::move(action)});
  return timer;
}

void Timer::CancelAll(const Tracked& owner) {
  std::erase_if(pending, [&](const Pending& timer) { return timer.owner == owner.Life(); });
}

void Timer::Cancel() const {
  std::erase_if(pending, [this](const Pending& timer) { return timer.serial == serial; });
}

bool Timer::IsDone() const {
  const auto found = std::ranges::find(pending, serial, &Pending::serial);
  return found == pending.end() || !found->owner.IsAlive();
}

void Timer::RunDue() {
  std::erase_if(pending, [](const Pending& timer) { return !timer.owner.IsAlive(); });
  // An action may start and cancel timers, so the search begins afresh after each.
  for (;;) {
    const auto due = std::ranges::find_if(pending, &Pending::IsDue);
    if (due == pending.end()) return;
    // Leaves the list before its action runs, which may change the list. A timer of 0 seconds
    // started there waits for a later frame, so it can't keep this loop going.
    const Pending timer = std::move(*due);
    pending.erase(due);
    if (timer.owner.IsAlive()) Guarded(timer.action);
  }
}

void Timer::Clear() { pending.clear(); }

}  // namespace modara
