/*
 * Drives one visit to the office scene from loading to handover. OpenDialogScene leaves the
 * dialogue id in a static for OnCreate, which hides the main form, sets the camera and spawns the
 * girl. Path events then move her; the end of the path leads through a fade to the dialogue form,
 * whose closing runs ExecuteFinish to choose the next form or scene. Form-close events decide when
 * the scene unloads, and ReturnStage undoes the takeover at most once.
 */
#include "modes/story/dialog_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/path_tween.h"
#include "flow/level_manager.h"
#include "foundation/data/dialog_theme.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/ui/payloads/fade_in_out_ui_data.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/game_util.h"
#include "modes/story/boss.h"
#include "modes/story/dialog_data.h"
#include "modes/story/special_plot_manager.h"
#include "modes/story/story_stage.h"
#include "runner/actors/player.h"
#include "runner/actors/player_motion.h"
#include "screens/success/success_dialog.h"

namespace modara {
namespace {

constexpr int kBossAssetId = 20002;
constexpr char kNoPlot[] = "0";

void ShowMainForm(bool shown) {
  if (const Ref<UGuiForm> mainForm = UIExtension::GetUIForm(UIFormType::UIMainForm))
    mainForm->Object().SetActive(shown);
}

void PlaceCamera(Camera& camera, Vec3 position, Vec3 euler) {
  camera.Object().SetLocalPosition(position);
  camera.Object().SetLocalEuler(euler);
}

}  // namespace

void DialogManager::OpenDialogScene(int dialogId) {
  if (IsOpen) return;
  // Set before the asynchronous load, so a second request made while the scene is still loading is
  // dropped and cannot overwrite the id.
  IsOpen = true;
  NextOpenDialogId = dialogId;
  Scenes::LoadAsync(std::string(kScene));
}

void DialogManager::CloseScene() {
  IsOpen = false;
  // The office must have let go of the main form and the camera before a plot scene takes them.
  if (const Ref<DialogManager> manager = current) manager->ReturnStage();
  Scenes::Unload(kScene);
}

void DialogManager::Describe(Fields& fields) {
  fields.Optional("SelfRoot", SelfRoot);
  fields.Required("BossRoot", BossRoot);
  fields.Required("m_Path", m_Path);
  fields.Required("MainCamera", MainCamera);
  fields.Optional("View1Pos", View1Pos);
  fields.Optional("View2Pos", View2Pos);
  fields.Optional("View1Rotate", View1Rotate);
  fields.Optional("View2Rotate", View2Rotate);
  fields.Handler("OnPathPlay", &DialogManager::OnPathPlay);
  fields.Handler("OnPathUpdate", &DialogManager::OnPathUpdate);
  fields.Handler("OnPathComplete", &DialogManager::OnPathComplete);
}

void DialogManager::OnCreate() {
  current = Ref(this);
  ShowMainForm(false);
  PlaceCamera(*MainCamera, View1Pos, View1Rotate);
  m_dialogId = NextOpenDialogId;
  isGuideDialog = m_dialogId == DialogTheme::kGuide;

  if (const Ref<SceneObject> bossModel = UIExtension::LoadAssetSync<SceneObject>(kBossAssetId))
    m_boss = Instantiate(*bossModel, BossRoot).Get<Boss>();

  // Outside the guide the current level's DialogId replaces the requested id, which stays only
  // when there is no current level.
  if (!isGuideDialog) {
    if (const DRLevel* level = StoryStage::CurrentLevel()) m_dialogId = level->DialogId;
  }
  m_Player =
      StoryStage::SpawnGirl(isGuideDialog ? StoryStage::Look::Guide : StoryStage::Look::MainPlayer);
  StoryStage::CameraLightState(false);
  EventManager::Instance().AddEventListener(Constant::Event::UGUIFormClose,
                                            {*this, &DialogManager::UGUIFormClose});
}

void DialogManager::OnDestroy() {
  // Another manager may have taken over current by now, and its entry must stay.
  if (current == Ref(this)) current = nullptr;
  if (GameUtil::IsApplicationQuiting()) return;
  ReturnStage();
}

void DialogManager::ReturnStage() {
  // The exchange returns the old flag: false on the first call, true afterwards. CloseScene runs
  // this ahead of OnDestroy; a second pass would show the main form again and reset
  // NextOpenDialogId under whatever came next.
  if (std::exchange(stageReturned, true)) return;
  ShowMainForm(true);
  UIExtension::CloseUIForm(UIFormType::DialogUI);
  StoryStage::CameraLightState(true);
  EventManager::Instance().RemoveEventListener(Constant::Event::UGUIFormClose,
                                               {*this, &DialogManager::UGUIFormClose});
  if (m_boss) m_boss->Object().Destroy();
  StoryStage::Despawn(m_Player);
  m_Player = nullptr;
  NextOpenDialogId = -1;
}

// The path moves its own object; the girl is not attached to it but copies its position and
// rotation at each path event.
void DialogManager::FollowPath() {
  if (!m_Player) return;
  const SceneObject& path = m_Path->Object();
  m_Player->Object().SetPosition(path.Position());
  m_Player->Object().SetRotation(path.Rotation());
}

void DialogManager::OnPathPlay() {
  FollowPath();
  if (m_Player) m_Player->ChangeState(PlayerMotion::walk);
}

void DialogManager::OnPathUpdate() { FollowPath(); }

void DialogManager::OnPathComplete() {
  FollowPath();
  if (m_Player) m_Player->ChangeState(PlayerMotion::idle);
  After(kFadeDelay, [this] {
    // The fade can outlast this manager, so its callback holds a Ref and tests it before use.
    const Ref<DialogManager> self(this);
    UIExtension::OpenUIForm(UIFormType::FacdeInOut, FadeInOutUIData::Create([self] {
                              if (self) self->OpenDialogue();
                            }),
                            true);
  });
}

void DialogManager::OpenDialogue() {
  PlaceCamera(*MainCamera, View2Pos, View2Rotate);
  if (m_Player) m_Player->Object().SetActive(false);
  const Ref<DialogManager> self(this);
  UIExtension::OpenUIForm(UIFormType::DialogUI,
                          DialogData{.dialogId = m_dialogId,
                                     .finishCallBack =
                                         [self] {
                                           if (self) self->ExecuteFinish();
                                         }},
                          true);
}

// Picks one handover, tested in order: guide, special plot, success form, map. With SpecialPlot
// "0" or empty, stored level 3 opens the success form and level 4 the map.
void DialogManager::ExecuteFinish() {
  if (isGuideDialog) {
    UIExtension::OpenUIForm(UIFormType::WeChatUI, {}, true);
    ProxyManager::UserProxy()->AddLevel(1);
    return;
  }
  const DRLevel* level = StoryStage::CurrentLevel();
  if (level && level->SpecialPlot != kNoPlot && !level->SpecialPlot.empty()) {
    // The name is copied and the callback captures no manager, because CloseScene gives up this
    // scene before the plot name is used.
    const std::string plot = level->SpecialPlot;
    UIExtension::OpenUIForm(UIFormType::FacdeInOut, FadeInOutUIData::Create([plot] {
                              CloseScene();
                              SpecialPlotManager::OpenSpecialScene(plot);
                            }),
                            true);
  } else if (ProxyManager::UserProxy()->Level() <= kLastLevelWithoutMap) {
    UIExtension::OpenUIForm(UIFormType::SuccessDialog, LevelManager::Instance().CurrentSuccessData,
                            true);
  } else {
    UIExtension::OpenUIForm(UIFormType::MapUI, {}, true);
  }
}

// The first argument is the type of the closed form. After the guide, closing the chat opens the
// map while the office stays loaded; closing the map falls to the default and unloads nothing.
void DialogManager::UGUIFormClose(const EventArgs& args) {
  switch (args.At<int>(0)) {
    case UIFormType::SuccessDialog:
      // The new-clothes dialog follows, and the scene stays under it.
      if (!SuccessDialog::unlockClothes) CloseScene();
      break;
    case UIFormType::UnlockClothesDialog: CloseScene(); break;
    case UIFormType::WeChatUI: UIExtension::OpenUIForm(UIFormType::MapUI, true, true); break;
    default: break;
  }
}

}  // namespace modara
