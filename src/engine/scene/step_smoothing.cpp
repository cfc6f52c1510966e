#include "engine/scene/step_smoothing.h"

#include <vector>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace modara {
namespace {

struct Moved {
  Ref<SceneObject> object;
  Pose before;
  Pose after;
};

std::vector<Moved> moved;
uint32_t step = 1;
/// Guards may nest, as when a camera renders inside the drawing; only the outermost acts.
int guards = 0;

}  // namespace

StepSmoothing::StepSmoothing() {
  if (guards++ > 0) return;
  for (auto& [object, before, after] : moved) {
    if (!object) continue;
    after = object->local;
    object->local.position = Lerp(before.position, after.position, Time::StepFraction());
    object->local.rotation = Lerp(before.rotation, after.rotation, Time::StepFraction());
    object->InvalidateWorld();
  }
}

StepSmoothing::~StepSmoothing() {
  if (--guards > 0) return;
  for (const auto& [object, before, after] : moved) {
    if (!object) continue;
    object->local = after;
    object->InvalidateWorld();
  }
}

void StepSmoothing::BeginStep() {
  ++step;
  moved.clear();
}

void StepSmoothing::NoteMove(SceneObject& object) {
  if (!Time::InStep()) {
    Exempt(object);
  } else if (std::exchange(object.smoothingStep, step) != step) {
    moved.push_back({object, object.local});
  }
}

void StepSmoothing::Exempt(SceneObject& object) {
  if (object.smoothingStep == step) {
    std::erase_if(moved, [&](const Moved& entry) { return entry.object.Get() == &object; });
  }
  // Inside a step the mark keeps later moves of that step from being noted.
  object.smoothingStep = Time::InStep() ? step : 0;
}

}  // namespace modara
