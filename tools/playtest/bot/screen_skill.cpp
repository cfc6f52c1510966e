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
    // After a won level: on past the photos, the plain coins, the new clothes and the map.
    {UIFormType::PhotoUI, "OnClickNext"},
    {UIFormType::SuccessDialog, "OnClickDefault"},
    {UIFormType::UnlockClothesDialog, "OnClickClose"},
    {UIFormType::MapUI, "OnClickClose"},
    // A reward module opened from the main screen: take what it gave, and leave.
    {UIFormType::GeneralReward, "OnClickGet"},
    {UIFormType::LuckSpinUI, "OnClickClose"},
    {UIFormType::TreasureChestUI, "closeButton"},
    {UIFormType::ScratchCardUI, "backButton"},
    {UIFormType::BigTreasureUI, "OnClickNoThanks"},
    {UIFormType::OpenChestUI, "backButton"},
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
