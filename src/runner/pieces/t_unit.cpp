/*
 * Gives each piece its recycle state and contact filters: OnSpawn rearms the OnRecycle signal, and
 * DoRecycle sends it and then blocks repeats.
 */
#include "runner/pieces/t_unit.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "foundation/constant.h"
#include "runner/actors/player.h"

namespace modara {

void TUnit::OnSpawn(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnSpawn(ppm);
  recyled = false;
}

void TUnit::DoRecycle() {
  if (recyled) return;
  OnRecycle.Emit(*this);
  recyled = true;
}

void TUnit::OnFrame() { OnUpdate(Time::Delta()); }

Ref<Player> TUnit::ActorOf(const Collider& collision) {
  const SceneObject& object = collision.Object();
  if (object.GetLayer() != Constant::Layer::PlayerLayerId()) return nullptr;
  // The collider may sit on a child of the girl, so her Player is searched for upwards.
  return object.GetInParents<Player>();
}

Ref<Player> TUnit::LeaderOf(const Collider& collision) {
  const Ref<Player> actor = ActorOf(collision);
  return actor && actor->IsFirstPlayer() ? actor : nullptr;
}

}  // namespace modara
