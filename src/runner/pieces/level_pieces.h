#pragma once

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "runner/pieces/t_unit.h"

namespace modara {

/// The finish: the leader entering it ends the run.
class LastStage final : public TUnit {
 protected:
  void OnTriggerEnter(Collider& other) override;
};

/// A solid wall; its template gives the shape and the collider.
class Wall final : public TUnit {};

/// Steps up and down again; its template gives the ramp.
class Stairs final : public TUnit {};

/// A turntable in the road, which turns from the moment its pool makes it.
class RotatingTable final : public TUnit {
 public:
  void Describe(Fields& fields) override;
  void OnInit(PrefabPoolManager& ppm) override;
  /// Whether a world point lies on the table, seen from above.
  bool CheckInside(Vec3 item) const;

  Ref<SceneObject> rotateRoot;
  float radius = 1.8f;

 private:
  Tween spin;
};

/// A piece laid out for a length.
class ChangeLengthItem : public TUnit {
 public:
  void Describe(Fields& fields) override;
  virtual void ChangeLength() {}

  float Length = 2;
};

}  // namespace modara
