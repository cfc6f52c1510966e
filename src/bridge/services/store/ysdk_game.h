#pragma once

#include "bridge/services/store/ysdk_wrapper.h"

namespace modara {

/// The game's side of the store login: it shows the store's answers to the player.
class YSDKGame : public Component, public IYSDKCallback {
 public:
  static inline Ref<YSDKGame> Instance;

  static void Init();

  /// `successCallback` is told once, on the main loop; at once when a login is stored. It may
  /// outlive its caller: capture a `Ref`, never `this`.
  static void Login(std::function<void(bool success)> successCallback);

  void OnLoginResult(bool success, const std::string& errMsg) override;
  void OnExecuteInstruction(YSDKInstructionType type, const std::string& title,
                            const std::string& content,
                            std::function<void()> finishCallback) override;

 private:
  std::function<void(bool)> mSuccessCallback;
};

}  // namespace modara
