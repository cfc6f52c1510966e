#pragma once

#include <memory>
#include <vector>

#include "bridge/ads/ugui_form_with_ad.h"
#include "engine/base/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprites/sprite.h"
#include "screens/common/rewarded_ad_gate.h"

namespace modara {

class Button;
class Text;
class UIDepth;
class UiImage;
struct SuccessData;

/// The dialog of a won level: its coins, a pointer that swings over the multiplier segments, a
/// rewarded ad that multiplies the coins by the segment under the pointer, and the progress of the
/// theme towards its new clothes. Closing leads to the new-clothes dialog after a theme's last
/// level, else to the next level.
///
/// An opening pays once: the multiplied coins after the ad, or the plain coins when the player
/// declines or closes. Closing at shutdown pays nothing and leads nowhere.
class SuccessDialog final : public UGuiFormWithAd {
 public:
  void Describe(Fields& fields) override;

  /// The level just won was the last of its theme. Set on every opening; the story scene reads it.
  static inline bool unlockClothes = false;

  /// The segment of a pointer angle (degrees, 0 to 360 or signed); segment 0 when none holds it.
  int ArrowIndex(float angle) const;
  /// Adds the coins, truncated towards zero.
  static void AddCurrency(float currency);

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void OnNativeAdShow() override;

 private:
  void BuildSegments();
  void StartPointShake();
  void ShowPointerAngle();
  void ClearTextColor();
  void CheckUnlockState();
  void RecordResult() const;
  void OnClickAdsButton();
  void onCloseClcik();
  void OnClickDefault();
  void TakePlainCoins(std::string_view clickEvent);
  void SetButtonsRaised(bool raised);

  Ref<UiImage> pointerImage;
  Ref<Text> claimBtnText;
  Ref<Text> defaultCashText;
  Ref<Text> levelText;
  Ref<Button> defaultGo;
  Ref<SceneObject> closeBtn;
  Ref<SceneObject> adGo;
  Ref<UiImage> cloth;
  Ref<UiImage> cloth_mask;
  Ref<Text> precentText;
  /// A bar beside the picture that fills with it.
  Ref<UiImage> precentBar;
  Ref<SceneObject> ClothGo;
  Ref<SceneObject> IconGo;
  std::vector<int> Rates;
  std::vector<Ref<Text>> rateTexts;
  Color white = kWhite;
  Color red;
  Color green;
  Ref<UIDepth> depth;

  float currentAngle = 30;
  float clickAdAngle = 30;
  float currencyValue = 200;
  std::vector<float> angles;
  float Max = 30;
  float Min = -30;
  int preIndex = -1;
  int indexInCurrentTheme = 0;
  Sprite unlockSprite;
  std::shared_ptr<SuccessData> m_SuccessData;
  bool isNativeAdShow = false;

  Vec3 defaultHome{0};
  Vec3 adHome{0};
  Tween pointerSwing;
  Tween adPulse;
  Tween themeFill;
  RewardedAdGate adGate;
};

}  // namespace modara
