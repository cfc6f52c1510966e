/*
 * Ties one level end to the life of the controller's object.
 */
#include "runner/ending/level_end_scope.h"

#include "engine/scene/scene_object.h"
#include "runner/ending/level_helper.h"

namespace modara {

void LevelEndScope::Watch(SceneObject& controller, int serial) {
  controller.GetOrAdd<LevelEndScope>().serial = serial;
}

void LevelEndScope::OnDestroy() {
  // A later end or a cancellation has raised the serial, and then there is nothing of this end
  // left to stop.
  if (LevelHelper::HasInstance() && LevelHelper::Instance().EndSerial() == serial) {
    LevelHelper::Instance().CancelLevelEnd();
  }
}

}  // namespace modara
