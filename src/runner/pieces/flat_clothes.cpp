/*
 * Runs a spinning pick-up from its spawn until the column's leader takes it. `SetClothesData`
 * gives it a quality, a glow and perhaps a sideways slide, which `OnUpdate` carries out.
 * `OnTriggerEnter` dresses the leader or the whole column, then starts the faces, recycles the
 * piece and plays the sound. Glow, spin and slide end in `OnDeSpawn`, so that they don't leak into
 * the next use.
 */
#include "runner/pieces/flat_clothes.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/resources/sound_extension.h"
#include "runner/actors/effect_base.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"
#include "runner/pieces/unit_creator.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kGoodGlow = 12001;
constexpr int kBadGlow = 12004;
constexpr float kSpinSeconds = 6;

}  // namespace

void PlayCleanTypeSound(ClothesCleanType type) {
  switch (type) {
    case ClothesCleanType::Good: SoundExtension::PlaySound(Random::Range(2010, 2015)); break;
    case ClothesCleanType::Normal: SoundExtension::PlaySound(Random::Range(2020, 2023)); break;
    case ClothesCleanType::Bad: SoundExtension::PlaySound(Random::Range(2030, 2034)); break;
  }
}

Tween SpinForever(SceneObject& object) {
  return TweenSpin(object, {0, 360, 0}, kSpinSeconds).Ease(Ease::Linear).Loop();
}

void FlatClothes::Describe(Fields& fields) {
  TUnit::Describe(fields);
  fields.Required("clothesType", clothesType);
}

void FlatClothes::OnInit(PrefabPoolManager& ppm) {
  TUnit::OnInit(ppm);
  m_boxCollider = Object().Get<BoxCollider>();
}

void FlatClothes::OnSpawn(PrefabPoolManager& ppm) {
  TUnit::OnSpawn(ppm);
  Tweener = SpinForever(Object());
  // A collider that was switched off in an earlier use would otherwise stay off.
  SetEnableCollider(true);
}

void FlatClothes::OnDeSpawn(PrefabPoolManager& ppm) {
  TUnit::OnDeSpawn(ppm);
  if (m_Effect) PrefabPoolManager::Instance->Despawn(m_Effect);
  // Clearing the reference keeps `PlayEffect` from returning the same glow to the pool twice.
  m_Effect = nullptr;
  Tweener.Stop();
  Moveable = false;
}

void FlatClothes::SetClothesData(const FlatClothesData& flat) {
  flatClothesData = flat;
  clothesCleanType = static_cast<ClothesCleanType>(flat.clothesCleanType);
  Moveable = flat.moveable;
  if (Moveable) {
    IsRight = Random::Range(0, 100) >= 50;
    speed = {IsRight ? 1.f : -1.f, 0, 0};
  }
  // This reads `clothesCleanType`, so it has to come after the quality is set.
  PlayEffect();
}

void FlatClothes::PlayEffect() {
  // New data may arrive while a glow is showing; the old one goes back first, so a piece never has
  // two.
  if (m_Effect) PrefabPoolManager::Instance->Despawn(m_Effect);
  m_Effect = nullptr;
  if (clothesCleanType == ClothesCleanType::Normal) return;
  const int effect = clothesCleanType == ClothesCleanType::Good ? kGoodGlow : kBadGlow;
  m_Effect = UnitCreator::Instance().CreateEffect(effect, Object());
  m_Effect->Play();
}

bool FlatClothes::EnableCollider() const { return m_boxCollider && m_boxCollider->IsEnabled(); }

void FlatClothes::SetEnableCollider(bool on) {
  if (m_boxCollider) m_boxCollider->SetEnabled(on);
}

void FlatClothes::OnUpdate(float delta) {
  if (!Moveable) return;
  SceneObject& object = Object();
  object.SetPosition(object.Position() + speed * delta);
  const float x = object.Position().x;
  // The position isn't clamped, so a piece may overshoot by one step: 1.19 + 1 * 0.02 = 1.21 turns
  // it round, and an equal frame takes it back to 1.19.
  if (IsRight && x >= RoadRange.y) {
    IsRight = false;
    speed = {-1, 0, 0};
  } else if (!IsRight && x <= RoadRange.x) {
    IsRight = true;
    speed = {1, 0, 0};
  }
}

void FlatClothes::OnTriggerEnter(Collider& other) {
  const Ref<Player> leader = LeaderOf(other);
  const Ref<GameManager> manager = GameManager::Instance;
  if (!leader || !leader->CanOperate() || !manager) return;
  const DRSuit* row =
      ProxyManager::UserProxy()->GetSuitByAssetIdWithClothesType(clothesType, AssetId);
  // The row is looked up before anything changes, so a piece without one stays on the road and
  // dresses nobody.
  if (!row) return;
  Ref<Player> spared;
  if (clothesType == ClothesType::Suit) {
    // Through `ChangePart`, so that what she wears is remembered for the story scenes.
    leader->ChangePart(row->Id, ClothesType::Suit);
    leader->ShowClothesEffect(clothesCleanType);
    manager->ChangeFirstPlayer(clothesCleanType);
    // `leader` was fetched before the lead passed on, so this is the girl who put the suit on, not
    // the new first one. For other pieces `spared` stays null.
    spared = leader;
  } else {
    for (const Ref<Player>& player : manager->Players()) {
      if (!player) continue;
      player->ChangePart(row->Id, clothesType);
      player->ShowClothesEffect(clothesCleanType);
      // A bad piece makes the girls walk sadly; good and normal ones both lead to the usual walk.
      if (clothesCleanType == ClothesCleanType::Bad) {
        player->ChangeState(PlayerMotion::sadWalk);
      } else {
        player->ExitInitWalk();
        player->ChangeState(PlayerMotion::walk);
      }
    }
  }
  manager->PlayFace(spared, clothesCleanType, clothesType);
  DoRecycle();
  // The quality can still be read after the recycling, because `OnDeSpawn` doesn't reset it.
  PlayCleanTypeSound(clothesCleanType);
}

}  // namespace modara
