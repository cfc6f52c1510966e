#pragma once

#include <string>

#include "engine/scene/component.h"

namespace modara {

/// Receives the phone's messages about campaigns and push notifications.
class BridgeHelper : public Component {
 public:
  static inline Ref<BridgeHelper> Instance;

  void Describe(Fields& fields) override;

  /// Whether the install came from a campaign. Kept in the prefs.
  static bool isNonOrganic();
  static void SetIsNonOrganic(bool nonOrganic);

  void showRedeemEntrance();
  void RecordMediaSource(const std::string& mediaSource);
  /// No type of push has an effect in the game; one that comes while it loads is kept.
  void HandlePush(const std::string& type);
  /// Where a push is acted on. The phone sends "push_spin" and "push_connectword", and the game
  /// has nothing to open for either.
  static void HandlePushType(const std::string& /*type*/) {}

  std::string pushType;

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace modara
