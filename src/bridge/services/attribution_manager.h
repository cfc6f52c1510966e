#pragma once

#include <string>

#include "engine/scene/component.h"

namespace modara {

/// Keeps the install's media source, the ad network or campaign that brought it. The phone sends
/// it to the object that carries this component.
class AttributionManager : public Component {
 public:
  static inline Ref<AttributionManager> Instance;

  static constexpr char ApplovinChannel[] = "applovin_int";
  static constexpr char SnapChatChannel[] = "snapchat_int";
  static constexpr char TTChannel[] = "bytedanceglobal_int";
  static constexpr char FBChannel[] = "Facebook Ads";
  static constexpr char MintegralChannel[] = "mintegral_int";
  static constexpr char Vantis3dChannel[] = "vantis3d_int";
  static constexpr char GoogleChannel[] = "googleadwords_int";

  void Describe(Fields& fields) override;

  /// Kept in the prefs; empty when it was never set.
  static std::string MediaSource();
  void SetMediaSource(const std::string& mediaSource);

  static bool FromApplovin() { return MediaSource() == ApplovinChannel; }
  static bool FromSnapchat() { return MediaSource() == SnapChatChannel; }
  static bool FromTT() { return MediaSource() == TTChannel; }
  static bool FromFB() { return MediaSource() == FBChannel; }
  static bool FromMintegral() { return MediaSource() == MintegralChannel; }
  static bool FromVantis3d() { return MediaSource() == Vantis3dChannel; }
  static bool FromGoogle() { return MediaSource() == GoogleChannel; }
  static bool UseTestChannel() { return false; }

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace modara
