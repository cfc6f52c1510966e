#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/scene/scene_object.h"
#include "runner/pieces/t_unit.h"

namespace modara {

class AutoTileMaterialByScale;
class GameManager;

enum class SwitchDirType { None = 0, Left = 1, Right = 2, Y = 3 };

constexpr auto NamesOf(SwitchDirType) {
  using enum SwitchDirType;
  return std::to_array<EnumName<SwitchDirType>>(
      {{None, "None"}, {Left, "Left"}, {Right, "Right"}, {Y, "Y"}});
}

/// A road piece. A corner turns the leader about its pivot "O" when she first enters it, while
/// the column mover goes straight on: the column's own turns are `TurningTrigger`s.
class Road final : public TUnit {
 public:
  void Describe(Fields& fields) override;
  void OnInit(PrefabPoolManager& ppm) override;
  void OnSpawn(PrefabPoolManager& ppm) override;
  void TriggerEnter(Collider& collision) override;
  void OnChildTriggerEnter(Collider& collision) override { TriggerEnter(collision); }

  SwitchDirType DirType() const {
    return switchDirType == SwitchDirType::Y ? m_dirType : switchDirType;
  }
  void SetDirType(SwitchDirType type) { m_dirType = type; }
  /// Degrees: positive for a right corner, negative for a left one, 0 for a straight piece.
  float RotateAngle() const;
  Vec3 CenterPos() const;
  /// The pivot of the corner.
  Vec3 OPos() const;
  Vec3 SwitchDirection(Vec3 originalDir) const;
  void RefreshMat();

  /// Set on the template.
  SwitchDirType switchDirType = SwitchDirType::None;
  float Angle = 90;

 private:
  void FindChildren();

  Ref<SceneObject> centerGo;
  Ref<SceneObject> OGo;
  Ref<SceneObject> OGo2;
  Ref<GameManager> manager;
  SwitchDirType m_dirType = SwitchDirType::None;
  bool withFirstPlayerTriggered = false;
  Ref<AutoTileMaterialByScale> autoTileMaterialByScale;
};

/// Passes the contacts of a child's trigger to the piece above it.
class RoadChildTrigger final : public Component, public TriggerListener {
 public:
  Ref<TUnit> ParentRoad;

 protected:
  void OnCreate() override { ParentRoad = Object().GetInParents<TUnit>(); }
  void OnTriggerEnter(Collider& other) override {
    if (ParentRoad) ParentRoad->OnChildTriggerEnter(other);
  }
};

}  // namespace modara
