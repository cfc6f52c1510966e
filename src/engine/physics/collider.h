#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/core/assets.h"
#include "engine/scene/component.h"

namespace modara {

class Mesh;

/// A convex shape in its object's space.
struct ColliderShape {
  enum class Kind { Box, Capsule, Hull };

  Kind kind = Kind::Box;
  Vec3 center{0};
  /// Of the box around it.
  Vec3 size{1};
  /// What a hull wraps.
  Asset<Mesh> mesh = {};
};

/// Gives its object a shape that rays hit, while it is enabled and active. A solid one stops rigid
/// bodies; a trigger only reports what touches it. It follows its object's position, rotation and
/// scale, mirrored too, however they change.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsSet() override { NoteChange(); }

  bool IsTrigger() const { return trigger; }
  /// Contacts that last through the change are not reported again.
  void SetTrigger(bool on);

  virtual ColliderShape Shape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override { presence = 0; }
  void NoteChange() { ++revision; }

 private:
  friend class CollisionBody;
  friend class RigidBody;

  bool trigger = false;
  uint32_t revision = 0;
  /// Names the present spell of being enabled; 0 between spells.
  uint64_t presence = 0;
};

/// A box in the object's space, which rays and other colliders meet.
class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  ColliderShape Shape() const override { return {ColliderShape::Kind::Box, center, size}; }

  Vec3 Size() const { return size; }
  void SetSize(Vec3 newSize);
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 newCenter);

 private:
  Vec3 size{1};
  Vec3 center{0};
};

/// Stands along its object's y axis; the height includes the round ends.
class CapsuleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  ColliderShape Shape() const override;

 private:
  float radius = 0.5f;
  float height = 2;
  Vec3 center{0};
};

/// The convex hull of the mesh that the same object shows.
class HullCollider final : public Collider {
 public:
  /// Throws when the object shows no mesh.
  ColliderShape Shape() const override;
};

}  // namespace modara
