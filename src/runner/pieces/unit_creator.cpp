/*
 * Builds level pieces and effects from the pools. A piece is placed first, then filled from its
 * record and finally announced to the controller, and each step relies on the one before.
 */
#include "runner/pieces/unit_creator.h"

#include "engine/base/error.h"
#include "runner/actors/effect_base.h"
#include "runner/level/game_manager.h"
#include "runner/level/level_confg.h"
#include "runner/pieces/diamond.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/gate.h"
#include "runner/pieces/road.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

template <class Piece>
Piece& Expect(TUnit& unit, const char* record) {
  const Ref<Piece> piece = Ref<TUnit>(unit).As<Piece>();
  if (!piece)
    throw ContentError("A {} names template {}, which is a {}.", record, unit.AssetId,
                       unit.Object().Name());
  // The reference is to the same piece, which the caller's Ref keeps hold of.
  return *piece;
}

}  // namespace

Ref<TUnit> UnitCreator::CreateUnit(const PoolTransform& config, Ref<SceneObject> parent) {
  const Ref<PoolPrefabBase> spawned = PrefabPoolManager::Instance->Spawn(config.AssetId);
  if (!spawned) return nullptr;
  const Ref<TUnit> unit = spawned.As<TUnit>();
  if (!unit) {
    // Handed back before the throw, so the pool does not lose the object.
    PrefabPoolManager::Instance->Despawn(spawned);
    throw ContentError("Template {} is not a level piece.", config.AssetId);
  }
  SceneObject& object = unit->Object();
  object.SetParent(parent, Keep::WorldPose);
  // Placed before the record is applied, because Gate::SetClothes reads the gate's position and
  // rotation to line up its shown pick-up.
  object.SetPosition(config.WorldPos);
  object.SetLocalScale(config.WorldScale);
  object.SetRotation(config.Rotation());
  unit->SetIndex(config.Index);
  // The record's own type decides what is filled in; Expect then checks that the template fits it.
  if (const auto* diamond = dynamic_cast<const DiamondData*>(&config)) {
    Expect<Diamond>(*unit, "diamond").diamond = diamond->diamond;
  } else if (const auto* clothes = dynamic_cast<const FlatClothesData*>(&config)) {
    Expect<FlatClothes>(*unit, "clothes pick-up").SetClothesData(*clothes);
  } else if (const auto* gate = dynamic_cast<const GateData*>(&config)) {
    Expect<Gate>(*unit, "gate").SetClothes(*gate);
  } else if (const Ref<Road> road = unit.As<Road>()) {
    // The tiling made at creation used the template's scale, so it is redone for the scale just
    // set.
    road->RefreshMat();
  }
  if (Manager) Manager->OnElementCreate(*unit);
  return unit;
}

EffectBase& UnitCreator::CreateEffect(int assetId, Ref<SceneObject> parent) {
  EffectBase& effect = PrefabPoolManager::Instance->Spawn<EffectBase>(assetId);
  SceneObject& object = effect.Object();
  object.SetParent(parent, Keep::LocalPose);
  // Clears the pose kept from the effect's earlier use or template, leaving it at the parent's
  // origin.
  object.SetLocalPose({});
  return effect;
}

}  // namespace modara
