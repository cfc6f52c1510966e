/*
 * Takes one screen through the stages of a level. `ShowStartScreen` puts the panels back, `Init`
 * fills them in for the level, `StartGame` swaps the start panel for the run's, and `ShowKickList`
 * hands over to the pose picker. The first level has a detour: `AskForFirstTap` waits for a tap,
 * `TapTocontinue` plays the dialogue and `DialogFinish` lets the game manager go on. Events from
 * other forms bring the native ad back and carry the heart positions from the photo screen to the
 * leaderboard.
 */
#include "runner/main_form/ui_main_form.h"

#include "bridge/services/tlog.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "flow/level_manager.h"
#include "flow/procedures/procedure_base.h"
#include "foundation/constant.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/widgets/click_widgets.h"
#include "framework/settings/setting_service.h"
#include "modes/story/dialog_manager.h"
#include "runner/level/game_manager.h"
#include "runner/main_form/game_props_inner_ui.h"
#include "runner/main_form/main_ui_dialog.h"
#include "runner/main_form/score_icons.h"
#include "runner/main_form/swipe_guide_ui.h"
#include "screens/debug/debug_handler.h"
#include "screens/debug/tessary_back_door_ui.h"
#include "screens/leaderboard/leader_board_ui.h"
#include "screens/photo/photo_ui.h"
#include "screens/theme/new_theme_ui.h"

namespace modara {
namespace {

constexpr int kGuideDialogue = 101;
constexpr int kSmilesPerHeart = 15;
constexpr int kFirstLevel = 1;
constexpr int kGuideLevel = 2;
constexpr int kFirstLevelWithAd = 3;
constexpr int kFirstLevelWithThemeBar = 3;
constexpr float kThemeStartY = -180;
constexpr float kThemeRunY = -90;
constexpr float kThemeSlideSeconds = 0.5f;

int StoredLevel() { return ProxyManager::UserProxy()->Level(); }

}  // namespace

void UIMainForm::Describe(Fields& fields) {
  UGuiFormWithAd::Describe(fields);
  fields.Required("levelText", levelText);
  fields.Required("themeText", themeText);
  fields.Required("startUI", startUI);
  fields.Required("gameUI", gameUI);
  fields.Required("doalogUI", doalogUI);
  fields.Required("themeUI", themeUI);
  fields.Required("gmBtn", gmBtn);
  fields.Required("ToptoContinue", ToptoContinue);
  fields.Required("m_input", m_input);
  fields.Required("gamePropLoader", gamePropLoader);
  fields.Required("guidUi", guidUi);
  fields.Required("btnSetting", btnSetting);
  fields.Optional("newThemeUI", newThemeUI);
  fields.Handler("TapTocontinue", &UIMainForm::TapTocontinue);
  fields.Handler("OnClickScene", &UIMainForm::OnClickScene);
  fields.Handler("OnBtnSetting", &UIMainForm::OnBtnSetting);
  fields.Handler("OnEndEditor", &UIMainForm::OnEndEditor);
}

void UIMainForm::OnInit(const UserData& userData) {
  UGuiFormWithAd::OnInit(userData);
  // This form decides by itself when an ad shows, through `ShowAdByLevel`, so that the early
  // levels stay without one.
  isAutoShowAd = false;
  gamePropUI = gamePropLoader->GetInnerForm().As<GamePropsInnerUI>();
  m_input->SetText("");
}

void UIMainForm::OnOpen(const UserData& userData) {
  UGuiFormWithAd::OnOpen(userData);
  AddEventListener(Constant::Event::UGUIFormOpen, {*this, &UIMainForm::OnFormOpened});
  AddEventListener(Constant::Event::UGUIFormClose, {*this, &UIMainForm::OnFormClosed});
  DebugHandler& debug = DebugHandler::Instance();
  gmBtn->Object().SetActive(debug.EnableDebug());
  // The button gets its present state above and follows later changes here. `OnClose` must undo
  // this, or the switch would go on calling a closed form.
  debug.OnDebugSwitchChange.Listen(*this, [this](bool on) { gmBtn->Object().SetActive(on); });
  if (GameManager::Instance) GameManager::Instance->SetUIMainForm(this);
  ShowStartScreen();
}

void UIMainForm::OnClose(bool isShutdown, const UserData& userData) {
  // The base hides only an ad that it has shown by itself.
  if (!isShutdown) HideNativeAd();
  UGuiFormWithAd::OnClose(isShutdown, userData);
  DebugHandler::Instance().OnDebugSwitchChange.Forget(*this);
}

void UIMainForm::ShowStartScreen() {
  levelText->SetText(UiText(Constant::Text::LevelCaption, StoredLevel()));
  startUI->SetActive(true);
  m_input->Object().SetActive(true);
  btnSetting->Object().SetActive(true);
  gameUI->SetActive(false);
  gamePropUI->Object().SetActive(false);
  doalogUI->Object().SetActive(false);
  ToptoContinue->SetActive(false);
  tapPulse.Complete();

  // These two belong to a level, so they wait for `Init`.
  guidUi->Object().SetActive(false);
  themeUI->Object().SetActive(false);
  if (newThemeUI) newThemeUI->Object().SetActive(false);
  // The slide has to stop first, or its next step would overwrite the position set below.
  themeSlide.Stop();
  themeUI->SetAnchoredPosition({0, kThemeStartY});
}

void UIMainForm::Init(const std::string& themeKey) {
  const int level = StoredLevel();
  // This hides the guide and the theme strip, so it must come before the lines that show them.
  ShowStartScreen();
  themeText->SetText(UiText(themeKey));
  guidUi->Object().SetActive(true);
  themeUI->Object().SetActive(true);
  // Clicks on the theme strip do something only once the game has ended. The manager is looked up
  // at the click and not captured, so a missing one is simply skipped.
  UGUIEventListener::Get(themeUI->Object()).onClick = [](SceneObject&) {
    if (GameManager::Instance && GameManager::Instance->IsGameEnd()) {
      TessaryBackDoorUI::OnQuickClick();
    }
  };
  if (newThemeUI && level >= kFirstLevelWithThemeBar && !LevelManager::Instance().isRewardLevel) {
    newThemeUI->Object().SetActive(true);
    newThemeUI->SetUpUI();
  }

  // A bonus level replaces the caption and hides the strip that were set above, so this must come
  // after them.
  if (GameManager::Instance &&
      GameManager::Instance->CurrentDRLevel().LevelType == static_cast<int>(LevelType::Reward)) {
    levelText->SetText(UiText(Constant::Text::BonusLevel));
    themeUI->Object().SetActive(false);
  }

  TLog::dressing_entrance(level, "show", ProxyManager::UserProxy()->Coin());
  if (level == kGuideLevel) DialogManager::OpenDialogScene(kGuideDialogue);
  // This hides the guide and the theme strip again, and therefore has to follow the lines that
  // show them.
  if (level == kFirstLevel) AskForFirstTap();

  const std::string name = GameEntry::Setting->GetString(Constant::Setting::Player1_Name, "");
  // With no stored name the field is left as it is.
  if (!name.empty()) m_input->SetText(name);
  ShowAdByLevel();
  TLog::Add("main_game_show", {{"level", level}});
}

void UIMainForm::StartGame() {
  HideNativeAd();
  startUI->SetActive(false);
  gameUI->SetActive(true);
  // The strip moves up by 90 units, from -180 to -90. The handle is kept so that `ShowStartScreen`
  // can stop a slide that is still running.
  themeSlide =
      TweenAnchoredMove(*themeUI, Axis::Y, kThemeRunY, kThemeSlideSeconds).Ease(Ease::OutBounce);
}

void UIMainForm::ShowKickList(int peopleCnt) { gamePropUI->ShowKickList(peopleCnt); }

void UIMainForm::ShowAdByLevel() {
  if (StoredLevel() >= kFirstLevelWithAd) ShowNativeAd();
}

void UIMainForm::AskForFirstTap() {
  ToptoContinue->SetActive(true);
  btnSetting->Object().SetActive(false);
  guidUi->Object().SetActive(false);
  themeUI->Object().SetActive(false);
  // The prompt needs at least one child, since its first child is what pulses.
  tapPulse = PulseHint(*ToptoContinue->Children().front());
  // The first level starts when its dialogue ends, not with a drag.
  if (GameManager::Instance) GameManager::Instance->SetIsRegister(false);
}

void UIMainForm::TapTocontinue() {
  startUI->SetActive(false);
  // On any other level the tap only puts the start panel, the prompt and the name field away.
  if (StoredLevel() == kFirstLevel) {
    doalogUI->Execute([this](int selectIdx) { DialogFinish(selectIdx); });
  }
  ToptoContinue->SetActive(false);
  tapPulse.Complete();
  m_input->Object().SetActive(false);
  btnSetting->Object().SetActive(true);
}

void UIMainForm::DialogFinish(int /*selectIdx*/) {
  // `AskForFirstTap` hid the strip, and it stayed hidden during the dialogue. The player's choice
  // changes nothing here.
  themeUI->Object().SetActive(true);
  if (GameManager::Instance) GameManager::Instance->ChangeDrLevel();
}

void UIMainForm::OnClickScene(const std::string& scene) {
  ProcedureBase::Current().SwitchScene(scene);
}

void UIMainForm::OnBtnSetting() {
  // The ad makes way for the settings; `OnFormClosed` brings it back when they close.
  HideNativeAd();
  TLog::Add("main_setting_click", {{"level", StoredLevel()}});
  OpenUIForm(UIFormType::SettingUI);
}

void UIMainForm::OnEndEditor(const std::string& text) {
  // The name is stored before the event goes out, so that a listener that reads it from the proxy
  // finds the new one.
  ProxyManager::UserProxy()->SetPlayer1Name(text);
  TLog::game_name_change(StoredLevel());
  EventManager::Instance().NotifyEvent(Constant::Event::PlayerNameRefresh);
}

void UIMainForm::OnFormOpened(const EventArgs& args) {
  switch (args.At<int>(0)) {
    case UIFormType::PhotoUI:
      if (const Ref<PhotoUI> photos = UIExtension::GetUIForm<PhotoUI>(UIFormType::PhotoUI)) {
        // The positions are held in this form because the photo screen may be gone by the time the
        // leaderboard opens.
        hearts = photos->initHearPos;
      }
      break;
    case UIFormType::GlobalLeaderBoardUI: {
      const Ref<LeaderBoardUI> board =
          UIExtension::GetUIForm<LeaderBoardUI>(UIFormType::GlobalLeaderBoardUI);
      // No smiles fly if the photo screen hasn't been seen opening, or if the board has no target
      // for them.
      if (!hearts || !board || !board->ScoreHeat) break;
      // Each heart throws its own 15 smiles, so three hearts make 45.
      for (const Vec3& heart : *hearts) ShowAddScoreText(kSmilesPerHeart, heart, *board->ScoreHeat);
      break;
    }
    default: break;
  }
}

void UIMainForm::OnFormClosed(const EventArgs& args) {
  // These forms cover the screen for a while; the level is checked again on return, so levels 1
  // and 2 still get no ad.
  switch (args.At<int>(0)) {
    case UIFormType::SettingUI:
    case UIFormType::LuckSpinUI:
    case UIFormType::ScratchCardUI:
    case UIFormType::OpenChestUI: ShowAdByLevel(); break;
    default: break;
  }
}

}  // namespace modara
