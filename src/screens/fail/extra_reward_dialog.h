#pragma once

#include "foundation/ui/ugui_form.h"
#include "screens/common/rewarded_ad_gate.h"

namespace modara {

class Button;
class UiImage;

/// The offer of a bonus level, drawn at random from the reward levels: the first one ever is free,
/// later ones cost a rewarded ad. Leaving the offer without playing moves on to the next level,
/// once; a failed ad leaves the offer open.
class ExtraRewardDialog final : public UGuiForm {
 public:
  /// The stored flag that the free bonus level has been started.
  static constexpr std::string_view kHasFreeBonus = "HAS_FREE_BONUS";

  void Describe(Fields& fields) override;

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void OnClickPlay();
  void StartRewardLevel(std::string_view clickRecord);

  Ref<Button> btnAd;
  Ref<Button> btnClose;
  Ref<Button> btnThanks;
  Ref<UiImage> imageForPhoto;
  Ref<SceneObject> adIcon;
  bool showedVideo = false;
  int rewardLevelIndex = 0;
  bool freePlayed = false;
  bool offered = false;
  RewardedAdGate adGate;
};

}  // namespace modara
