#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace modara {

class SceneObject;
class UiRect;

/// A UI object that follows a point above a scene object.
class IHud {
 public:
  /// Lays the object out in `parent`, over `unit`.
  virtual void SetTarget(Ref<SceneObject> unit, Ref<UiRect> parent) = 0;
  /// From the target to the followed point, in world units.
  virtual void SetOffset(Vec3 offset) = 0;
  /// Moves the object over the point; without a target or a parent it stays where it is.
  virtual void RefreshPos() = 0;
  virtual void PlayAni() = 0;

 protected:
  ~IHud() = default;
};

}  // namespace modara
