/*
 * Passes logins and the store's instructions between the game and `YSDKWrapper`. `Init` comes
 * first: it puts this component on the wrapper's object and registers it for the answers. `Login`
 * keeps the caller's callback until `OnLoginResult` uses it up.
 */
#include "bridge/services/store/ysdk_game.h"

#include "bridge/services/store/pnl_anti_addict.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/web/url.h"

namespace modara {
namespace {

constexpr char kRealNameTitle[] = "游戏温馨提示";
constexpr char kRealNameNotice[] =
    "根据国家防沉迷通知的相关要求和腾讯最新强化的防沉迷策略，"
    "所有用户必须使用真实有效身份信息进行实名认证，建议您完成实名认证再登录进行游戏。";

}  // namespace

void YSDKGame::Init() {
  YSDKWrapper& wrapper = YSDKWrapper::Instance();
  Instance = wrapper.Object().GetOrAdd<YSDKGame>();
  wrapper.Init(Instance);
}

void YSDKGame::Login(std::function<void(bool success)> successCallback) {
  // Stored before the wrapper is asked, since a stored login is answered inside that very call. A
  // second login before the answer replaces the first one's callback.
  if (Instance) Instance->mSuccessCallback = std::move(successCallback);
  YSDKWrapper::Instance().Login();
}

void YSDKGame::OnLoginResult(bool success, const std::string& errMsg) {
  Log::Info("YSDKGame.OnLoginResult() success: {}, errMsg: {}", success ? "True" : "False", errMsg);
  if (!success) PnlAntiAddict::OpenDlg(kRealNameTitle, kRealNameNotice, nullptr);
  // A failure is passed on at once, without waiting for the notice to be closed. Emptying the
  // member first lets the callback start another login.
  if (const auto callback = std::exchange(mSuccessCallback, nullptr)) callback(success);
}

void YSDKGame::OnExecuteInstruction(YSDKInstructionType type, const std::string& title,
                                    const std::string& content,
                                    std::function<void()> finishCallback) {
  const std::string_view name = NameOf(type);
  Log::Info("YSDKGame.OnTimeLimitNotify() type: {}, title: {}, content: {}",
            name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name), title,
            content);
  switch (type) {
    case YSDKInstructionType::TIPS:
    case YSDKInstructionType::LOGOUT:
      // The instruction finishes only when the notice closes, so a LOGOUT leaves the player time
      // to read it.
      PnlAntiAddict::OpenDlg(title, content, std::move(finishCallback));
      break;
    case YSDKInstructionType::OPEN_URL:
      if (IsWebAddress(content)) {
        Device::OpenUrl(content);
      } else {
        Log::Warning("YSDKGame refused to open what is not a web address");
      }
      // Finished even when the address was refused, since a logout may hang on it.
      finishCallback();
      break;
  }
}

}  // namespace modara
