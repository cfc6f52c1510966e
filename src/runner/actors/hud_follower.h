#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "runner/actors/ihud.h"

namespace modara {

class Component;

/// What the name tag and the face share: the target, the offset and the rectangles that place
/// them.
struct HudFollower {
  /// Re-parents `self`'s object under `parent`, keeping where it is, at scale 1.
  void SetTarget(Component& self, Ref<SceneObject> unit, Ref<UiRect> parent);
  void RefreshPos() const;

  Vec3 offset{0};
  Ref<SceneObject> target;
  Ref<UiRect> rectTrans;
  Ref<UiRect> parentTrans;
};

}  // namespace modara
