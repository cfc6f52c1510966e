#include "playtest/bot/screen_skill.h"

#include <string_view>

#include "engine/base/time.h"
#include "foundation/ui/ui_form_type.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace modara::playtest {
namespace {

/// A player takes about this long to notice a button.
constexpr double kGlanceSeconds = 0.35;

struct WayOn {
  int form;
  /// The control's name or handler.
  std::string_view control;
};

/// The first of these that a touch would reach is the one to tap.
constexpr WayOn kWaysOn[] = {
    {UIFormType::LaunchUI, "btnOK"},
    {UIFormType::LaunchUI, "OnPlayButton"},
    {UIFormType::UIMainForm, "TapTocontinue"},
    // The first reply of the first level's dialogue.
    {UIFormType::UIMainForm, "nodeTemp"},
    // The first cell of the pose picker, which is always owned.
    {UIFormType::UIMainForm, "temp"},
    // The story: the first reply, the tap at the end of a dialogue, the plot's two buttons.
    {UIFormType::DialogUI, "m_NodeTemp"},
    {UIFormType::DialogUI, "OnClickNext"},
    {UIFormType::WeChatUI, "m_NodeTemp"},
    {UIFormType::SpecialPlotUI, "OnClickNext"},
    {UIFormType::SpecialPlotUI, "OnClickContinue"},
    // After a won level: on past the photos, the plain coins, the new clothes and the map.
    {UIFormType::PhotoUI, "OnClickNext"},
    {UIFormType::SuccessDialog, "OnClickDefault"},
    {UIFormType::UnlockClothesDialog, "OnClickClose"},
    {UIFormType::MapUI, "OnClickClose"},
    // A lost level is tried again.
    {UIFormType::FailDialog, "smallRetryButton"},
    // Side dialogs are left the way a hurried player leaves them.
    {UIFormType::CheckNetwork, "btnTry"},
    {UIFormType::ScoreGuideUI, "OnLaterButton"},
    {UIFormType::SettingUI, "closeButton"},
    {UIFormType::RevokeDialog, "closeButton"},
    {UIFormType::ClearUserData, "btnClose"},
    {UIFormType::Debug, "close"},
    // A reward module opened from the main screen: take what it gave, and leave.
    {UIFormType::GeneralReward, "OnClickGet"},
    {UIFormType::LuckSpinUI, "OnClickClose"},
    {UIFormType::TreasureChestUI, "closeButton"},
    {UIFormType::ScratchCardUI, "backButton"},
    {UIFormType::BigTreasureUI, "OnClickNoThanks"},
    {UIFormType::OpenChestUI, "backButton"},
    // A player who wandered into the dressing room goes back to the level.
    {UIFormType::DressingRoomUI, "OnClickClose"},
};

}  // namespace

bool ScreenSkill::TryMove(Session& session, Taste) {
  if (Time::Real() < nextLook) return false;
  nextLook = Time::Real() + kGlanceSeconds;

  const std::vector<Touchable> controls = Touchables();
  for (const auto& [form, name] : kWaysOn) {
    for (const Touchable& control : controls) {
      if (!control.Is(form, name)) continue;
      session.Tap(control.area.Center());
      return true;
    }
  }
  return false;
}

}  // namespace modara::playtest
