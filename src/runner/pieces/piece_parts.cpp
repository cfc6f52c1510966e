/*
 * Small helpers that sit on piece templates: they adjust a mesh's texture, delay an object's
 * appearance, turn the column mover and forward to the engine clock. They work independently of
 * each other, mostly from values read in Describe.
 */
#include "runner/pieces/piece_parts.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_visual.h"
#include "engine/scene/fields.h"
#include "runner/level/move_helper.h"

namespace modara {

void AutoTileMaterialByScale::Describe(Fields& fields) {
  fields.Optional("m_CusomizeX", m_CusomizeX);
  fields.Optional("m_CusomizeY", m_CusomizeY);
}

void AutoTileMaterialByScale::SetupMaterialTiles() {
  const Ref<MeshVisual> visual = Object().Get<MeshVisual>();
  // Without a mesh or a material there is nothing to tile.
  if (!visual || visual->Materials().empty()) return;
  const Vec3 scale = Object().LocalScale();
  // The second tiling value follows z, the piece's length on the ground: scale (2, 1, 10) with
  // both factors 1 gives (2, 10). The result is not live, so it must be run again after the scale
  // changes.
  visual->EditMaterial().tiling = {scale.x * static_cast<float>(m_CusomizeX),
                                   scale.z * static_cast<float>(m_CusomizeY)};
}

void AnimationUV::Describe(Fields& fields) {
  fields.Optional("moveX", moveX);
  fields.Optional("speedX", speedX);
  fields.Optional("moveY", moveY);
  fields.Optional("speedY", speedY);
}

void AnimationUV::OnCreate() {
  const Ref<MeshVisual> visual = Object().Get<MeshVisual>();
  if (!visual || visual->Materials().empty()) return;
  // Scrolling starts from the material's own offset, so the texture does not jump on the first
  // frame.
  const Vec2 offset = visual->Materials().front()->offset;
  offx = offset.x;
  offy = offset.y;
}

void AnimationUV::OnFrame() {
  if (moveX) offx += speedX * Time::Delta();
  if (moveY) offy += speedY * Time::Delta();
  const Ref<MeshVisual> visual = Object().Get<MeshVisual>();
  if (visual && !visual->Materials().empty()) visual->EditMaterial().offset = {offx, offy};
}

void Delay::Describe(Fields& fields) { fields.Optional("delayTime", delayTime); }

void Delay::OnCreate() {
  // The timer belongs to this component, which lives on while its object is hidden.
  SceneObject& object = Object();
  object.SetActive(false);
  After(delayTime, [&object] { object.SetActive(true); });
}

void AdsPoint::Describe(Fields& fields) { fields.Optional("CheckPointType", CheckPointType); }

void TurningTrigger::Describe(Fields& fields) {
  fields.Required("points", points);
  fields.Optional("left", left);
}

void TurningTrigger::OnTriggerEnter(Collider& other) {
  // Only the column mover turns here; a girl's collider passes without effect.
  if (other.Object().Tag() != MoveHelper::kTag) return;
  const Ref<MoveHelper> mover = other.Object().Get<MoveHelper>();
  if (!mover) return;
  std::vector<Vec3> path;
  for (const Ref<SceneObject>& point : points) {
    if (!point) continue;
    const Vec3 at = point->Position();
    // The path is flattened to height 0, and empty points are left out of it.
    path.push_back({at.x, 0, at.z});
  }
  mover->PlayerTurn(std::move(path), left);
}

float TTime::timeScale() { return Time::Scale(); }
// This is the same global scale that Gate sets to 0 for its interstitial, so the last write wins.
void TTime::SetTimeScale(float scale) { Time::SetScale(scale); }
double TTime::unscaledTime() { return Time::Unscaled(); }
double TTime::realtimeSinceStartup() { return Time::Real(); }

}  // namespace modara
