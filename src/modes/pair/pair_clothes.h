#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace modara {

class HullCollider;
class RigidBody;

/// Sits on the root of a garment of the pair mode. `clothesTransform` carries its mesh and its
/// convex collider, whose object bears the tag "SingleClothes".
class SingleClothes final : public Component {
 public:
  static constexpr const char* kTag = "SingleClothes";

  void Describe(Fields& fields) override;

  Ref<SceneObject> clothesTransform;
};

/// One of the two copies of a garment in the pair mode's heap; added to each copy when it is laid
/// out. Falling, it is a rigid body; held or in a slot, it is kinematic and can't be hit.
class PairClothes final : public Component {
 public:
  /// Marks the copy as the first (`left`) or the mirrored one of pair `pid`, and lets it fall.
  void SetAsPairClothes(bool left, int pid);
  void SetAsSelected(bool selected);
  /// Lays the copy flat on a slot of the box, at that world point.
  void SetToPairPoint(Vec3 point);

  bool isLeft() const { return left; }
  int pairId() const { return id; }
  /// The height of the garment's mesh.
  float meshSizeY() const;
  /// A point a little below the middle of the garment, where a finger would take it.
  Vec3 guidePoint() const;
  SceneObject& ClothesObject() const;
  /// Lying in the heap, or falling: neither held, nor in a slot, nor swallowed.
  bool IsFree() const;

 protected:
  void OnCreate() override;

 private:
  bool left = true;
  int id = -1;
  Ref<SingleClothes> singleClothes;
  Ref<HullCollider> meshCollider;
  Ref<RigidBody> cRigidbody;
};

/// The box that swallows found pairs through its two doors.
class PairBox final : public Component {
 public:
  static constexpr float kSeconds = 1.5f;

  void Describe(Fields& fields) override;

  /// Opens the doors, drops both copies in, shuts the doors, hides the copies and calls `complete`.
  void DoPairCorrectAni(PairClothes& leftPair, PairClothes& rightPair,
                        std::function<void()> complete);

 private:
  Ref<SceneObject> doorL;
  Ref<SceneObject> doorR;
};

}  // namespace modara
