#pragma once

#include <string>

#include "bridge/ads/ad_config.h"
#include "bridge/ads/ad_info_flow.h"
#include "bridge/ads/ad_type.h"
#include "engine/base/geometry.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

/// The base of a form with a native ad. Its slot is the first `AdInfoFlow` that is active when the
/// form is set up (build on "Prefabs/UI/Kit/AdSlot"); without one it never asks for an ad.
class UGuiFormWithAd : public UGuiForm {
 public:
  /// Declares `tu`, `adStyle`, `isAutoShowAd` and `mAdPosition`. An override calls this too.
  void Describe(Fields& fields) override;

  /// Asks for an ad where the slot is now, in place of one that is showing.
  void ShowNativeAd();
  /// Does nothing unless an ad was asked for.
  void HideNativeAd();
  /// Whether an ad has been asked for and not hidden since.
  bool IsNativeAdShown() const { return !mAdUniqueId.empty(); }

  /// In pixels from the bottom left of the screen.
  static Rect RectTransformToScreenRect(const UiRect& rt);
  /// In pixels from the top left, as Android counts.
  static Rect RectTransformToScreenRectAndroid(const UiRect& rt);
  /// Rounds each value by itself; a half goes to the even number.
  static AdRect ToRectInt(const Rect& rect);

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

  virtual void OnNativeAdShow() { m_infoFlow->OnAdShown(); }
  virtual void OnNativeAdClick() {}

  /// The ad unit; 0 or less turns the slot off.
  int tu = AdConfig::TU_Native_Common;
  InfoFlowType adStyle = InfoFlowType::Type300x125;
  /// Whether opening shows the ad, and closing hides it.
  bool isAutoShowAd = true;
  /// The ad's position in the analytics.
  std::string mAdPosition;
  Ref<AdInfoFlow> m_infoFlow;

 private:
  void InitAd();

  /// The view id of the ad that was asked for; empty while there is none.
  std::string mAdUniqueId;
};

}  // namespace modara
