/*
 * Starts routines and resumes them at set points of a frame. A wait finds its `RunningRoutine`
 * through the `run` pointer in the promise, and records there which coroutine to resume and when;
 * a later `RoutineRunner::Resume` checks that record. Ended routines stay in the shared list until
 * the end of a frame.
 */
#include "engine/time/routine_runner.h"

#include <memory>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace modara {

/// A started routine, with the routines that it is waiting for. Stopping only marks it: its frames
/// are freed later, when none of them can be on the stack.
class RunningRoutine : public Tracked {
 public:
  RunningRoutine(Component& component, Routine routine)
      : host(component), epoch(component.RoutineEpoch()), outermost(std::move(routine)) {
    outermost.handle.promise().run = this;
    // The first `Resume` thus starts the coroutine, which stands suspended at its beginning.
    innermost = outermost.handle;
  }

  bool IsRunning() const {
    return !stopped && host && host->RoutineEpoch() == epoch && !outermost.handle.done();
  }

  void Stop() { stopped = true; }

  void Suspend(std::coroutine_handle<> waiting, Wait::Until kind, float seconds) {
    innermost = waiting;
    // Set before `Now()` is called below, which picks its clock by it.
    until = kind;
    suspendedInFrame = Time::Frame();
    dueAt = Now() + seconds;
  }

  bool IsDue(ResumePoint point) const {
    if (until == Wait::Until::PhysicsStep) return point == ResumePoint::AfterPhysicsStep;
    if (until == Wait::Until::EndOfFrame) return point == ResumePoint::EndOfFrame;
    // A wait of 0 seconds begun in frame 10 ends in frame 11 at the earliest.
    return point == ResumePoint::AfterUpdates && Time::Frame() > suspendedInFrame &&
           Now() >= dueAt - Time::kRounding;
  }

  void Resume() {
    innermost.resume();
    // When the innermost ends, its callers go on within the same call, so the end shows on the
    // outermost. An exception that left it is rethrown here, inside `Guarded`.
    if (outermost.handle.done()) Guarded([this] { outermost.await_resume(); });
  }

 private:
  double Now() const { return until == Wait::Until::Scaled ? Time::Scaled() : Time::Unscaled(); }

  Ref<Component> host;
  uint32_t epoch;
  Routine outermost;
  std::coroutine_handle<> innermost;
  Wait::Until until = Wait::Until::Unscaled;
  int64_t suspendedInFrame = 0;
  double dueAt = 0;
  bool stopped = false;
};

namespace {

std::vector<std::unique_ptr<RunningRoutine>> routines;

}  // namespace

void Wait::await_suspend(Routine::Handle routine) const {
  routine.promise().run->Suspend(routine, until, seconds);
}

bool RoutineHandle::IsRunning() const { return routine && routine->IsRunning(); }

void RoutineHandle::Stop() const {
  if (routine) routine->Stop();
}

RoutineHandle RoutineRunner::Start(Component& host, Routine routine) {
  RunningRoutine& running =
      *routines.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
  running.Resume();
  return RoutineHandle(running);
}

void RoutineRunner::Resume(ResumePoint point) {
  // A resumed routine may start others and so lengthen the list. Those have already run to their
  // first wait, and this pass leaves them out.
  const size_t startedBefore = routines.size();
  for (size_t i = 0; i < startedBefore; ++i) {
    RunningRoutine& routine = *routines[i];
    if (routine.IsRunning() && routine.IsDue(point)) routine.Resume();
  }
  if (point == ResumePoint::EndOfFrame) {
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
  }
}

void RoutineRunner::Clear() { routines.clear(); }

}  // namespace modara
