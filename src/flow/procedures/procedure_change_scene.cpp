/*
 * Swaps the loaded scene for the one whose number the procedure data holds, then enters the
 * procedure that belongs to it. OnEnter clears the old content and starts the load, OnSceneLoaded
 * drops the old scenes and sets a flag, and the next OnUpdate makes the change of procedure. The
 * route table links scene numbers to procedures.
 */
#include "flow/procedures/procedure_change_scene.h"

#include <span>

#include "flow/main_controller.h"
#include "flow/procedures/procedure_modara.h"
#include "foundation/constant.h"
#include "foundation/data/assets/asset_utility.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/data/tables/tables.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/event_manager.h"
#include "framework/config/config_service.h"
#include "framework/entities/entity_service.h"
#include "framework/events/event_service.h"
#include "framework/procedures/procedure_service.h"
#include "framework/resources/resource_service.h"
#include "framework/root_service.h"
#include "framework/scenes/scene_service.h"
#include "framework/sound/sound_service.h"
#include "modes/mode_procedure.h"
#include "runner/level/level_pictures.h"

namespace modara {
namespace {

struct Route {
  std::string_view sceneKey;
  void (ProcedureService::*enter)();
  /// What the procedure opens on entry, whose pictures are read while the scene loads.
  std::span<const int> forms;
};

template <class Procedure>
constexpr Route RouteOf(std::string_view sceneKey) {
  return {sceneKey, &ProcedureService::ChangeTo<Procedure>, Procedure::kForms};
}

// A scene needs a route here and a row in the scene table before SwitchScene accepts it.
constexpr Route kRoutes[] = {
    RouteOf<ProcedureModara>(Constant::Config::SceneDress),
    RouteOf<ProcedureSortOut>(Constant::Config::SceneSortOut),
    RouteOf<ProcedureConnect>(Constant::Config::SceneConnect),
    RouteOf<ProcedureChooseClothes>(Constant::Config::SceneChooseClothes),
    RouteOf<ProcedurePuzzle>(Constant::Config::ScenePuzzle),
    RouteOf<ProcedurePair>(Constant::Config::ScenePair),
    RouteOf<ProcedureDressroom>(Constant::Config::SceneDressingRoom),
};

// The numbers are looked up in the configuration at each call. If two keys held the same number,
// the earlier route would win.
const Route* RouteTo(int sceneId) {
  for (const Route& route : kRoutes) {
    if (GameEntry::Config->GetInt(route.sceneKey) == sceneId) return &route;
  }
  return nullptr;
}

void AnnounceProgress(float progress) {
  EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeUpdate, {progress});
}

}  // namespace

bool ProcedureChangeScene::Knows(int sceneId) {
  // OnEnter needs the row and OnUpdate uses the route without a null check, so both must exist.
  return TableOf<DRScene>().Has(sceneId) && RouteTo(sceneId);
}

int ProcedureChangeScene::NextSceneId() const { return ownerState->Data(kNextSceneId).Or(0); }

void ProcedureChangeScene::OnEnter(ProcedureService& machine) {
  ProcedureBase::OnEnter(machine);
  AnnounceProgress(0);
  // Left true by the previous change; without the reset, OnUpdate would move on before the new
  // scene has loaded.
  m_IsChangeSceneComplete = false;
  // IsFor picks out the load that was started with this procedure as its user data, so other loads
  // are ignored.
  GameEntry::Event->Subscribe<SceneLoaded>(*this, [this](const SceneLoaded& loaded) {
    if (loaded.IsFor(*this)) OnSceneLoaded();
  });
  GameEntry::Event->Subscribe<SceneLoadProgress>(*this, [this](const SceneLoadProgress& load) {
    if (load.IsFor(*this)) AnnounceProgress(load.progress);
  });

  GameEntry::Sound->StopAllLoading();
  GameEntry::Entity->HideAllLoading();
  GameEntry::Entity->HideAllLoaded();
  GameEntry::Base->ResetGameSpeed();

  const DRScene& row = TableOf<DRScene>().Get(NextSceneId());
  const std::string scene = AssetUtility::GetSceneAsset(row.AssetName);
  m_BackgroundMusicId = row.BackgroundMusicId;
  // These are the scenes to unload once the new one is there. With A and B loaded and A the
  // target, A goes now and B in OnSceneLoaded.
  loadedSceneAssetNames = GameEntry::Scene->LoadedSceneAssetNames();
  // A scene can't be loaded beside itself, so a change to the same one lets the old copy go first.
  if (std::erase(loadedSceneAssetNames, scene) > 0) GameEntry::Scene->UnloadScene(scene);
  GameEntry::Scene->LoadScene(scene, /*priority=*/0, Ref(this));
  if (const Route* route = RouteTo(NextSceneId())) {
    for (const int form : route->forms) UIExtension::PrepareUIFormNow(form);
  }
  if (NextSceneId() == static_cast<int>(SceneType::Dress)) ReadLevelPicturesAhead();
}

void ProcedureChangeScene::OnSceneLoaded() {
  if (m_BackgroundMusicId > 0) SoundExtension::PlayMusic(m_BackgroundMusicId);
  for (const std::string& scene : loadedSceneAssetNames) GameEntry::Scene->UnloadScene(scene);
  // Comes after the old scenes are unloaded, so that assets only they used can go too.
  GameEntry::Resource->UnloadUnusedAssets();
  m_IsChangeSceneComplete = true;
  // CurSceneType still names the scene that was left, since OnUpdate sets it later.
  EventManager::Instance().NotifyEvent(Constant::Event::SceneLoadedSuccess,
                                       {MainController::CurSceneType});
}

void ProcedureChangeScene::OnUpdate(float, float) {
  if (!m_IsChangeSceneComplete) return;
  const int sceneId = NextSceneId();
  // The next procedure is entered inside this call, after this one's OnLeave. Its OnEnter
  // therefore still sees the old CurSceneType.
  std::invoke(RouteTo(sceneId)->enter, *ownerState);
  MainController::CurSceneType = static_cast<SceneType>(sceneId);
  EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeSuccess, {sceneId});
}

void ProcedureChangeScene::OnLeave(bool isShutdown) {
  // Drops the two subscriptions of OnEnter, which the next scene change makes anew.
  GameEntry::Event->UnsubscribeAll(*this);
  ProcedureBase::OnLeave(isShutdown);
}

}  // namespace modara
