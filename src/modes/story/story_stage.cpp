/*
 * Lends story scenes the level row, the camera light and a pooled girl of the running level. Each
 * call looks up GameManager::Instance afresh and keeps nothing for the next one. A girl from
 * SpawnGirl belongs to the prefab pool and goes back to it through Despawn.
 */
#include "modes/story/story_stage.h"

#include "engine/base/log.h"
#include "foundation/data/dialog_theme.h"
#include "foundation/data/game_types.h"
#include "foundation/data/proxies/user_proxy.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kGuidePlayerRow = 1;
constexpr int kGuideOutfit = 123;
constexpr ClothesType kGuideSlots[] = {ClothesType::Clothes, ClothesType::Pants, ClothesType::Shoes,
                                       ClothesType::Decorations, ClothesType::Hair};

Ref<Player> RunnersGirl() {
  const Ref<GameManager> runner = GameManager::Instance;
  return runner ? runner->MainPlayer() : nullptr;
}

}  // namespace

const DRLevel* StoryStage::CurrentLevel() {
  const Ref<GameManager> runner = GameManager::Instance;
  return runner ? &runner->CurrentDRLevel() : nullptr;
}

void StoryStage::CameraLightState(bool active) {
  if (const Ref<GameManager> runner = GameManager::Instance) runner->CameraLightState(active);
}

Ref<Player> StoryStage::SpawnGirl(Look look) {
  Player& girl = PrefabPoolManager::Instance->Spawn<Player>(kGirlAssetId);
  const Ref<Player> model = look == Look::MainPlayer ? RunnersGirl() : nullptr;
  // A runner girl without a row can't be copied either, so she also leads to the guide's look
  // below.
  if (model && model->GetDRPlayer()) {
    girl.Init(*model->GetDRPlayer(), kPlayerSpeaker, /*needHud=*/false, /*randomPose=*/false);
    // A copy, since the runner's girl may be changed while this one is dressed.
    for (const Player::PlayerSavePart part : std::vector(model->UseParts))
      girl.ChangePart(part.itemId, part.clothesType);
    return girl;
  }
  if (look == Look::MainPlayer) Log::Warning("The story has no runner girl to copy.");
  // The random pose of Player::Init reads GameManager::Instance, which may be gone here, so it
  // stays off.
  girl.Init(ProxyManager::UserProxy()->PlayerTable.Get(kGuidePlayerRow), kPlayerSpeaker,
            /*needHud=*/false, /*randomPose=*/false);
  // Init dresses her from the row's own suit, so the outfit has to go on after it, slot by slot.
  for (const ClothesType slot : kGuideSlots) girl.ChangePart(kGuideOutfit, slot);
  return girl;
}

void StoryStage::Despawn(Ref<Player> girl) {
  if (girl) PrefabPoolManager::Instance->Despawn(girl);
}

}  // namespace modara
