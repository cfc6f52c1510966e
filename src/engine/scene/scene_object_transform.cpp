/*
 * World poses are computed on demand from the local ones. A setter changes the local pose and
 * marks the subtree stale; the next read refreshes the object after its ancestors. World-space
 * setters convert through the parent first.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/step_smoothing.h"

namespace modara {

void SceneObject::SetLocalPose(const Pose& pose) {
  const bool moves = pose.position != local.position || pose.rotation != local.rotation;
  if (!moves && pose.scale == local.scale) return;
  if (moves) StepSmoothing::NoteMove(*this);
  local = pose;
  InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent->WorldToLocal(position)); }

void SceneObject::SetRotation(const Quat& rotation) {
  SetLocalRotation(glm::normalize(glm::inverse(parent->Rotation()) * rotation));
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
  if (isContainer) return point;
  const Vec3 scaled =
      glm::conjugate(local.rotation) * (parent->WorldToLocal(point) - local.position);
  // With position 1 and scale 2 on an axis, 5 becomes (5 - 1) / 2 = 2.
  return glm::mix(scaled / local.scale, Vec3(0), glm::equal(local.scale, Vec3(0)));
}

void SceneObject::RefreshWorld() const {
  if (!isContainer) {
    const WorldPose& above = parent->World();
    world.matrix = above.matrix * Compose(local.position, local.rotation, local.scale);
    world.rotation = above.rotation * local.rotation;
    world.scale = above.scale * local.scale;
  }
  ++world.version;
  world.stale = false;
}

void SceneObject::InvalidateWorld() {
  // An object already stale has a stale subtree, so repeated moves between reads walk it just
  // once.
  if (std::exchange(world.stale, true)) return;
  for (const auto& child : children) child->InvalidateWorld();
}

}  // namespace modara
