/*
 * Builds and clears the levels of the runner scene. `OnCreate` makes the controller known to the
 * other singletons; `DoSwitchLevel` then resets the run, empties the scene, picks a row with its
 * layout, and spawns pieces, players and cameras from them. Pieces are made through `UnitCreator`,
 * and those held in `m_allElements` go back to the pool when the next level is built or the scene
 * ends.
 */
#include "runner/level/game_manager.h"

#include <algorithm>

#include "bridge/ads/ad_manager.h"
#include "bridge/services/ab_test_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_visual.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/transform_utility.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/game_util.h"
#include "runner/ending/level_helper.h"
#include "runner/level/gc.h"
#include "runner/level/level_confg.h"
#include "runner/level/level_pictures.h"
#include "runner/level/move_helper.h"
#include "runner/level/player_camera_setting.h"
#include "runner/main_form/ui_main_form.h"
#include "runner/pieces/t_unit.h"
#include "runner/pieces/unit_creator.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kDiamondGroupFirst = 22001;
constexpr int kDiamondGroupCount = 5;

}  // namespace

void GameManager::Describe(Fields& fields) {
  fields.Required("m_helper", m_helper);
  fields.Required("mainCamera", mainCamera);
  fields.Required("BGCamera", bgCamera);
  fields.Required("mlight", mlight);
  fields.Required("flashEffect", flashEffect);
  fields.Required("bgMountains", bgMountains);
  fields.Required("seaMeshRenderer", seaMeshRenderer);
  fields.Required("atmosphere", atmosphere);
  fields.Required("m_LevelRoot", m_LevelRoot);
  fields.Handler("PlayBGM", &GameManager::PlayBGM);
  fields.Handler("DoGC", &GameManager::DoGC);
}

void GameManager::OnCreate() {
  Instance = this;
  LevelManager::Instance().mCurGameBaseManager = this;
  cameraSetting = Templates::Load(PlayerCameraSetting::kPath).Get<PlayerCameraSetting>();
  if (!cameraSetting)
    throw ContentError("{} has no PlayerCameraSetting.", PlayerCameraSetting::kPath);
  TransformUtility::ScenceCamera = mainCamera;
  UnitCreator::Instance().Manager = this;
  SpeedRate = kDefaultSpeed;
  AttachToasts();
}

void GameManager::AttachToasts() {
  // The facade outlives the scene, so the toasts are attached to it once, and never reach back
  // here.
  static LifeId attachedTo;
  AdManager& ads = AdManager::Instance();
  // A later scene finds the same life and returns, so no toast shows twice. A facade made anew has
  // another life and gets its own listeners.
  if (attachedTo == ads.Life()) return;
  attachedTo = ads.Life();
  ads.AdFailedToastEvent.Listen(ads, &GameManager::OnAdFailedToast);
  ads.NetworkInvalidToastEvent.Listen(ads, &GameManager::NetworkInvalidToast);
}

void GameManager::OnDestroy() {
  // When the application quits, pieces, players and helper are left as they are, and just the
  // references to this controller are cleared.
  if (!GameUtil::IsApplicationQuiting()) {
    LevelHelper::Instance().CancelLevelEnd();
    SetIsRegister(false);
    // The member is emptied before the loop, so a change to the list during a despawn can't upset
    // the iteration. Forgetting comes before `Despawn`, so that recycling a piece doesn't call
    // back into this controller.
    for (const Ref<TUnit>& unit : std::exchange(m_allElements, {})) {
      if (!unit) continue;
      unit->OnRecycle.Forget(*this);
      PrefabPoolManager::Instance->Despawn(unit);
    }
    ReturnPlayers();
    if (m_helper) m_helper->Object().Destroy();
  }
  // Cleared only while it still names this controller, so that one set by another controller
  // stays. The same goes for `UnitCreator` below.
  if (LevelManager::Instance().mCurGameBaseManager.Get() == this)
    LevelManager::Instance().mCurGameBaseManager = nullptr;
  if (UnitCreator::Instance().Manager.Get() == this) UnitCreator::Instance().Manager = nullptr;
  Instance = nullptr;
}

void GameManager::DoStart() { DoSwitchLevel(LevelManager::Instance().isRewardLevel ? 2 : 1); }

void GameManager::SwitchLevel() {
  // A bonus level asked for while this scene is loaded is built here too.
  const int levelType = LevelManager::Instance().isRewardLevel ? 2 : 1;
  // The level is built in the next frame, and drawn in it.
  ReadLevelPicturesAhead();
  // The type is captured by value before the unload, so a later change of `isRewardLevel` doesn't
  // alter the level that the callback builds.
  Object().GetOrAdd<GC>().UnloadUnusedAssets([this, levelType] { DoSwitchLevel(levelType); });
}

void GameManager::DoGC() {
  Object().GetOrAdd<GC>().UnloadUnusedAssets([] {});
}

// The order matters. `InitData` cancels a running level end before `ClearScene` takes its pieces
// away, and `InitLevelConfig` sets the row and layout that `InitRoad` reads. The form comes last
// because it needs the new row's theme; it may be absent.
void GameManager::DoSwitchLevel(int levelType) {
  // Every level takes drags from its start, also one that follows the first level, whose form
  // holds them back until its dialogue ends. The level hears a touch before the leader does, so
  // that the drag that starts it steers at once.
  SetIsRegister(true);
  m_levelType = levelType;
  InitData();
  ClearScene();
  InitLevelConfig();
  InitRoad();
  InitPlayers();
  InitCameraData();
  if (ABTestManager::HasLevelBgColorChange()) InitBgColors();
  if (const Ref<UIMainForm> form = GetUIMainForm()) form->Init(currentDRLevel->ThemeName);
}

// The row, the layout and the suits left to draw aren't reset here: `InitLevelConfig` and
// `InitRoad` replace them.
void GameManager::InitData() {
  LevelHelper::Instance().CancelLevelEnd();
  SetCameraRotateAngle(0);
  isGamePrepare = isGameStarted = isGameEnd = false;
  Rotate = false;
  m_DesireX = 0;
  diamondsInGame = goodCount = badCount = m_triggerGateCount = 0;
  flashEffect->SetActive(false);
  m_helper->Init();
}

void GameManager::ClearScene() {
  for (const Ref<TUnit>& unit : std::exchange(m_allElements, {})) {
    if (!unit) continue;
    unit->OnRecycle.Forget(*this);
    PrefabPoolManager::Instance->Despawn(unit);
  }
}

void GameManager::InitLevelConfig() {
  const LevelManager& sequence = LevelManager::Instance();
  const UserProxy& user = *ProxyManager::UserProxy();
  // A bonus level plays the reward row that its offer showed.
  if (m_levelType == static_cast<int>(LevelType::Reward) && !user.levelsForReward.empty()) {
    const auto count = static_cast<int>(user.levelsForReward.size());
    // The index is held inside the list: with three rows, 7 gives the last and -1 the first. An
    // empty list would leave nothing to clamp to, so that case takes the sequence's row instead,
    // while `m_levelType` stays at reward.
    currentDRLevel = user.levelsForReward[std::clamp(sequence.rewardLevelIndex, 0, count - 1)];
  } else {
    currentDRLevel = &sequence.CurrentModeRow<DRLevel>(SceneType::Dress);
  }
  m_levelConfg = UIExtension::LoadAssetSync<LevelConfg>(currentDRLevel->Level_Asset_Id);
  // By now the old pieces are gone and `currentDRLevel` is the new row, so a failure here leaves a
  // cleared scene.
  if (!m_levelConfg)
    throw ContentError("Level row {}: Level_Asset_Id {} is no layout.", currentDRLevel->Id,
                       currentDRLevel->Level_Asset_Id);
  m_LevelRoot->SetName(m_levelConfg->Object().Name());
}

void GameManager::InitRoad() {
  UnitCreator& creator = UnitCreator::Instance();
  const LevelConfg& layout = *m_levelConfg;
  // Placeholders are cloned before their id is replaced. The layout keeps its placeholder, so
  // another build from it draws again, and the clone keeps the record's placement.
  for (const PoolTransform& record : layout.allPoolConfig) {
    if (record.AssetId == LayoutPlaceholder::RANDOM_TRASH_ASSETSID) {
      auto trash = record.Clone();
      // The upper bound of `Random::Range` is exclusive, so the ids run from 26001 to 26003.
      trash->AssetId = kTrashFirst + Random::Range(0, kTrashCount);
      creator.CreateUnit(*trash, m_LevelRoot);
    } else if (record.AssetId == LayoutPlaceholder::TEMPLATE_ROAD_ASSETSID) {
      auto road = record.Clone();
      road->AssetId = currentDRLevel->RoadAssetId;
      creator.CreateUnit(*road, m_LevelRoot);
    } else {
      creator.CreateUnit(record, m_LevelRoot);
    }
  }
  for (const DiamondData& record : layout.allDiamondConfig) {
    if (record.AssetId == LayoutPlaceholder::RANDOM_DIAMOND_ASSETSID) {
      CreateDiamondGroup(record);
    } else {
      creator.CreateUnit(record, m_LevelRoot);
    }
  }
  // A fresh copy for each level. Drawn suits are erased from it, so two placeholders don't get the
  // same entry, and the user's own list stays whole.
  suits = ProxyManager::UserProxy()->SuitList;
  for (const FlatClothesData& record : layout.allFlatConfig) {
    if (record.AssetId != LayoutPlaceholder::RANDOM_CLOTHES_ASSETSID || suits.empty()) {
      creator.CreateUnit(record, m_LevelRoot);
      continue;
    }
    const auto drawn = suits.begin() + Random::Range(0, static_cast<int>(suits.size()));
    auto clothes = record.Clone();
    // Read before the erase, which makes `drawn` invalid.
    clothes->AssetId = (*drawn)->Suit_Asset_Id;
    suits.erase(drawn);
    creator.CreateUnit(*clothes, m_LevelRoot);
    Log::Error("{} at ({}, {}, {}) ===>>>>>等级为:{}", clothes->AssetId, clothes->WorldPos.x,
               clothes->WorldPos.y, clothes->WorldPos.z, m_LevelRoot->Name());
  }
  for (const GateData& record : layout.allGateConfig) creator.CreateUnit(record, m_LevelRoot);
  // With an environment, `BGCamera` supplies the background, as in the photos. Clearing only the
  // depth keeps that picture, where a sky clear would paint over it.
  mainCamera->SetClearMode(layout.HasEnv ? ClearMode::Depth : ClearMode::Sky);
}

void GameManager::CreateDiamondGroup(const DiamondData& placeholder) {
  // One of the five layouts from 22001 to 22005.
  const int groupId = kDiamondGroupFirst + Random::Range(0, kDiamondGroupCount);
  const Ref<LevelConfg> group = UIExtension::LoadAssetSync<LevelConfg>(groupId);
  // A group that can't be loaded leaves its placeholder without diamonds, and the level is still
  // built.
  if (!group) return;
  for (const DiamondData& record : group->allDiamondConfig) {
    // Each diamond starts as a copy of the placeholder, and takes just its id and offset from the
    // group. A placeholder at z 40 and an offset of 2 give z 42.
    DiamondData diamond = placeholder;
    diamond.AssetId = record.AssetId;
    // A group's offsets lie along the world's axes, however the placeholder is turned.
    diamond.WorldPos = placeholder.WorldPos + record.WorldPos;
    UnitCreator::Instance().CreateUnit(diamond, m_LevelRoot);
  }
}

}  // namespace modara
