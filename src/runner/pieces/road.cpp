/*
 * Describes a road piece's direction and starts the leader's turn at a corner. A contact on the
 * road or on a child trigger reaches TriggerEnter, which hands the turn to the GameManager as a
 * routine and adds the angle to the camera when that routine calls back.
 */
#include "runner/pieces/road.h"

#include "engine/scene/fields.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"
#include "runner/pieces/piece_parts.h"

namespace modara {

void Road::Describe(Fields& fields) {
  TUnit::Describe(fields);
  fields.Optional("SwitchDirType", switchDirType);
  fields.Optional("Angle", Angle);
}

void Road::OnInit(PrefabPoolManager& ppm) {
  TUnit::OnInit(ppm);
  FindChildren();
  autoTileMaterialByScale = Object().Get<AutoTileMaterialByScale>();
}

void Road::OnSpawn(PrefabPoolManager& ppm) {
  TUnit::OnSpawn(ppm);
  // Lets a pooled corner turn the leader again.
  withFirstPlayerTriggered = false;
  FindChildren();
  manager = GameManager::Instance;
}

void Road::FindChildren() {
  centerGo = Object().Find("Center");
  OGo = Object().Find("O");
  OGo2 = Object().Find("O1");
}

float Road::RotateAngle() const {
  // DirType replaces Y with the side chosen through SetDirType; until one is chosen the angle is
  // 0.
  switch (DirType()) {
    case SwitchDirType::Right: return Angle;
    case SwitchDirType::Left: return -Angle;
    default: return 0;
  }
}

Vec3 Road::CenterPos() const { return (centerGo ? *centerGo : Object()).Position(); }

Vec3 Road::OPos() const {
  if (switchDirType == SwitchDirType::Y) {
    // A Y piece has a pivot for each branch: O for left, O1 otherwise. A missing pivot falls back
    // to the road's own position.
    const Ref<SceneObject> pivot = m_dirType == SwitchDirType::Left ? OGo : OGo2;
    return (pivot ? *pivot : Object()).Position();
  }
  return (OGo ? *OGo : Object()).Position();
}

Vec3 Road::SwitchDirection(Vec3 originalDir) const {
  return AngleAxis(RotateAngle(), kUp) * originalDir;
}

void Road::RefreshMat() {
  if (autoTileMaterialByScale) autoTileMaterialByScale->SetupMaterialTiles();
}

void Road::TriggerEnter(Collider& collision) {
  if (switchDirType == SwitchDirType::None || withFirstPlayerTriggered) return;
  const Ref<Player> leader = LeaderOf(collision);
  if (!leader || !manager) return;
  // Stays true until the callback clears it.
  manager->Rotate = true;
  if (const Ref<Player> first = manager->FirstPlayer())
    first->FixedSlipX(static_cast<int>(DirType()));
  const Ref<GameManager> owner = manager;
  const Ref<Road> self = this;
  StartRoutine(manager->RotatePlayer(self, [owner, self] {
    if (!owner || !self) return;
    // Angles add up: a right corner of 90 followed by a left one of 90 brings the camera back to
    // where it began.
    owner->SetCameraRotateAngle(owner->CameraRotateAngle() + self->RotateAngle());
    owner->Rotate = false;
  }));
  // Set only once the leader has been accepted, so a follower's contact does not use up the
  // corner.
  withFirstPlayerTriggered = true;
}

}  // namespace modara
