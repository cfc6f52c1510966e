/*
 * Loads a plot scene beside the running level, builds its cast and runs its events against a
 * clock. OnCreate spawns the actors before it makes the events, since those with a trigger of 0 or
 * less act at once; the rest wait in m_plotEvents until PlayPlot starts the clock and OnFrame
 * finds them due. The static IsOpen turns away a second opening, and CurSceneName tells CloseScene
 * what to unload. OnDestroy gives back the main form, the lights and the listeners that OnCreate
 * took over.
 */
#include "modes/story/special_plot_manager.h"

#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/path_tween.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/game_util.h"
#include "framework/events/event_service.h"
#include "framework/ui/form_manager.h"
#include "framework/ui/ui_form.h"
#include "modes/story/boss.h"
#include "modes/story/special_plot_ui.h"
#include "modes/story/story_stage.h"
#include "runner/actors/player.h"

namespace modara {
namespace {

void ShowMainForm(bool shown) {
  if (const Ref<UGuiForm> mainForm = UIExtension::GetUIForm(UIFormType::UIMainForm))
    mainForm->Object().SetActive(shown);
}

}  // namespace

std::string SpecialPlotManager::ScenePath(std::string_view sceneName) {
  return std::string(kSceneFolder) + std::string(sceneName);
}

void SpecialPlotManager::OpenSpecialScene(const std::string& sceneName) {
  if (IsOpen) return;
  // Set before the load, which finishes later, so that a second call in the meantime is turned
  // away.
  IsOpen = true;
  // Needed before the scene is created, as OnCreate hands this name to the plot form.
  CurSceneName = sceneName;
  Scenes::LoadAsync(ScenePath(sceneName));
  TLog::Add("special_dialog_show", {{"name", sceneName}});
}

void SpecialPlotManager::CloseScene() {
  Scenes::Unload(ScenePath(CurSceneName));
  IsOpen = false;
}

void SpecialPlotManager::Describe(Fields& fields) {
  fields.Optional("MainCamera", MainCamera);
  fields.Required("EnvironmentRoot", EnvironmentRoot);
  fields.Required("PlotData", PlotData);
  fields.Optional("TweenPath", TweenPath);
  fields.Optional("AniTrans", AniTrans);
  fields.Handler("PlayPlot", &SpecialPlotManager::PlayPlot);
  fields.Handler("PlotEnd", &SpecialPlotManager::PlotEnd);
  fields.Handler("ChangeToWalk", &SpecialPlotManager::ChangeToWalk);
  fields.Handler("ChangeToWalkHelp", &SpecialPlotManager::ChangeToWalkHelp);
  fields.Handler("OnPathUpdate", &SpecialPlotManager::OnPathUpdate);
  fields.Handler("OnPathComplete", &SpecialPlotManager::OnPathComplete);
}

void SpecialPlotManager::OnCreate() {
  // SpecialPlotUI finds the manager through this, and tests it before each use.
  Instance = Ref(this);
  m_pause = true;
  m_during = 0;
  EventManager::Instance().AddEventListener(Constant::Event::UGUIFormClose,
                                            {*this, &SpecialPlotManager::UGUIFormClose});
  // Subscribed before OpenUIForm is called below, so that the report of the plot form's opening
  // cannot be missed.
  GameEntry::Event->Subscribe<FormOpened>(*this, [this](const FormOpened& opened) {
    if (opened.form && opened.form->UIType() == UIFormType::SpecialPlotUI)
      SpecialPlot = opened.form->Logic().As<SpecialPlotUI>();
  });
  ShowMainForm(false);

  const Ref<SceneObject> bossModel = UIExtension::LoadAssetSync<SceneObject>(PlotData->BossAssetId);
  if (!bossModel)
    throw ContentError("{}: there is no man of asset {}", PlotData->name, PlotData->BossAssetId);
  m_boss = Instantiate(*bossModel, EnvironmentRoot).Get<modara::Boss>();

  m_player = StoryStage::SpawnGirl(StoryStage::Look::MainPlayer);
  m_player->SetUseGravity(false);
  // The same root as the man's, so that the local places in the plot mean the same for both.
  m_player->Object().SetParent(EnvironmentRoot);

  StoryStage::CameraLightState(false);
  UIExtension::OpenUIForm(UIFormType::SpecialPlotUI, CurSceneName, true);
  // The prop stays hidden until the SunScreen motion has run for 3.7 seconds and AnimationEvent
  // shows it.
  if (PlotData->name == kBeach && !AniTrans.empty()) AniTrans[0]->SetActive(false);

  for (const PlotEventData& record : PlotData->AllEvents) {
    std::unique_ptr<PlotEvent> event = PlotEvent::Make(*this, record);
    if (!event) continue;
    if (event->Trigger() <= 0) {
      event->DoEvent();
    } else {
      m_plotEvents.push_back(std::move(event));
    }
  }
}

void SpecialPlotManager::OnDestroy() {
  if (GameUtil::IsApplicationQuiting()) return;
  ShowMainForm(true);
  StoryStage::CameraLightState(true);
  EventManager::Instance().RemoveEventListener(Constant::Event::UGUIFormClose,
                                               {*this, &SpecialPlotManager::UGUIFormClose});
  GameEntry::Event->Unsubscribe<FormOpened>(*this);
  if (m_boss) m_boss->Object().Destroy();
  StoryStage::Despawn(m_player);
}

void SpecialPlotManager::OnFrame() {
  if (!m_pause) m_during += Time::Delta();
  // From the last to the first, so that of two events due together the later-listed goes first.
  for (size_t i = m_plotEvents.size(); i-- > 0;) {
    // If events with triggers 2, 1 and 2 are listed and a slow frame takes the clock from 0.9 to
    // 2.1, the third fires first, then the second, then the first.
    if (m_plotEvents[i]->Trigger() > m_during) continue;
    // Taken out of the list before it acts, and freed at the end of this pass. Erasing at i shifts
    // only the later entries, which have been visited already.
    const std::unique_ptr<PlotEvent> due = std::move(m_plotEvents[i]);
    m_plotEvents.erase(m_plotEvents.begin() + static_cast<std::ptrdiff_t>(i));
    due->DoEvent();
  }
}

SceneObject& SpecialPlotManager::BossObject() const { return m_boss->Object(); }

void SpecialPlotManager::PlayPlot() {
  m_pause = false;
  // A further call sets the clock back to 0, but events that have fired are gone from the list and
  // do not repeat.
  m_during = 0;
}

void SpecialPlotManager::PlotEnd() {
  if (SpecialPlot) SpecialPlot->ShowContinue();
}

void SpecialPlotManager::BothTakePlotMotion(PlotMotion motion) {
  m_player->ChangeStateToPlot(static_cast<int>(motion));
  m_boss->ChangeStateToPlot(motion);
}

void SpecialPlotManager::ChangeToWalk() { BothTakePlotMotion(PlotMotion::Walk); }

void SpecialPlotManager::ChangeToWalkHelp() { BothTakePlotMotion(PlotMotion::WalkHelp); }

void SpecialPlotManager::OnPathUpdate() {
  const SceneObject& path = TweenPath->Object();
  // World values here, unlike the local ones that the events set, as they are copied from the
  // path's own object.
  BossObject().SetPosition(path.Position());
  BossObject().SetRotation(path.Rotation());
}

void SpecialPlotManager::OnPathComplete() {
  BossObject().SetPosition(TweenPath->Object().Position());
  // The path's last rotation gives way to a fixed turn about the y axis, relative to the
  // environment root.
  BossObject().SetLocalEuler({0, 90, 0});
}

void SpecialPlotManager::Contunue() {
  // Level 3 gets the success form, level 4 the map. Neither branch unloads the scene; that waits
  // until a SuccessDialog closes.
  if (ProxyManager::UserProxy()->Level() < kFirstLevelWithMap) {
    UIExtension::OpenUIForm(UIFormType::SuccessDialog, LevelManager::Instance().CurrentSuccessData,
                            true);
  } else {
    UIExtension::OpenUIForm(UIFormType::MapUI, {}, true);
  }
}

void SpecialPlotManager::UGUIFormClose(const EventArgs& args) {
  // The first argument is the type of the form that closed. Other forms, the plot's own among
  // them, leave the scene standing.
  if (args.At<int>(0) == UIFormType::SuccessDialog) CloseScene();
}

}  // namespace modara
