/*
 * Passes a component's requests on to the lifecycle, field, routine and timer code, handing over
 * the component itself so that they can tie the work to it.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine_runner.h"

namespace modara {

void Component::SetEnabled(bool enabled) {
  lifeState.enabled = enabled;
  // On an active object this runs the hooks that are due before it returns, so a caller may find
  // `OnEnable` or `OnDisable` already done.
  Lifecycle::Sync(*this);
}

bool Component::CallHandler(std::string_view name, std::string_view argument) {
  return Fields::Of(*this).Call(*this, name, argument);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (Object().IsActive()) return RoutineRunner::Start(*this, std::move(routine));
  Log::Warning("A routine can't start on the inactive object '{}'.", Object().Path());
  return {};
}

Timer Component::After(float seconds, std::function<void()> action) {
  return Timer::Start(*this, seconds, std::move(action));
}

void Component::CancelTimers() { Timer::CancelAll(*this); }

void Component::Remove() { Lifecycle::Doom(*this); }

// Reached when a type doesn't override the hook: the first run marks it unused, and
// `Lifecycle::Run` then drops the component from that list.
void Component::OnPhysicsStep() { Lifecycle::MarkUnused(*this, FrameHook::PhysicsStep); }
void Component::OnFrame() { Lifecycle::MarkUnused(*this, FrameHook::Frame); }
void Component::OnLateFrame() { Lifecycle::MarkUnused(*this, FrameHook::LateFrame); }

}  // namespace modara
