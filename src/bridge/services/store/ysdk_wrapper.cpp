/*
 * Turns calls from the game into calls on the host activity, and the host's text messages into
 * calls on the registered callback. `Init` must come before `Login`, which asks the host only when
 * no login is stored. An instruction travels to the callback together with a function that reports
 * it finished, and that function may end in `Logout`.
 */
#include "bridge/services/store/ysdk_wrapper.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/java/activity.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/text.h"

namespace modara {
namespace {

/// The title with which an instruction to open a page also asks for a logout.
constexpr std::string_view kLogoutTitle = "1";

void NotifyLogin() { CurrentActivity().Call("loginYSDK_U2A"); }

void NotifyLogout() { CurrentActivity().Call("logoutYSDK_U2A"); }

void NotifyExecuteInstructionFinish() { CurrentActivity().Call("onExecuteInstructionFinish_U2A"); }

}  // namespace

YSDKWrapper& YSDKWrapper::Instance() {
  static Ref<YSDKWrapper> instance;
  if (!instance) {
    SceneObject& object = SceneObject::Create("YSDKWrapper");
    Scenes::MakePersistent(object);
    instance = object.Add<YSDKWrapper>();
  }
  return *instance;
}

bool YSDKWrapper::HasLogin() { return Prefs().GetInt(LoginKey) != 0; }

void YSDKWrapper::Describe(Fields& fields) {
  fields.Handler("OnLoginResultNotify_A2U", &YSDKWrapper::OnLoginResultNotify_A2U);
  fields.Handler("OnExecuteInstruction_A2U", &YSDKWrapper::OnExecuteInstruction_A2U);
}

void YSDKWrapper::Init(Ref<IYSDKCallback> callback) {
  Log::Info("YSDKWrapper.Init");
  mCallback = callback;
  NotifyInit();
}

void YSDKWrapper::Login() {
  Log::Info("YSDKWrapper.Login");
  // `mInit` is set only by `Init`, after it has stored the callback, which the branch for a stored
  // login uses without a check.
  if (!mInit) {
    Log::Error("YSDKWrapper Should Init First!");
  } else if (HasLogin()) {
    mCallback->OnLoginResult(true, "");
  } else {
    NotifyLogin();
  }
}

void YSDKWrapper::Logout() {
  NotifyLogout();
  Prefs().Remove(LoginKey);
  // Written out before the quit is requested. If the key were still on the disk, the next run
  // would take the player as logged in and not ask the store.
  Prefs().WriteNow();
  Engine::Current().RequestQuit();
}

void YSDKWrapper::OnLoginResultNotify_A2U(const std::string& param) {
  Log::Info("OnLoginResultNotify_A2U() param: {}", param);
  const bool success = ToBool(Trimmed(param)).value_or(false);
  if (success) {
    // Stored before the callback runs, so `HasLogin` is already true there. A failed login leaves
    // a stored one as it was.
    Prefs().SetInt(LoginKey, 1);
    Prefs().Save();
  }
  if (mCallback) mCallback->OnLoginResult(success, "");
}

void YSDKWrapper::OnExecuteInstruction_A2U(const std::string& param) {
  Log::Info("OnExecuteInstruction_A2U() param: {}", param);
  // Only the first three parts count: "1;Hi;a;b" has the title "Hi" and the content "a".
  const std::vector<std::string_view> parts = SplitAt(param, ";");
  if (parts.size() < 3) {
    Log::Warning("YSDKWrapper OnExecuteInstruction Parameter Error");
    return;
  }
  // Only the number's form is checked. One outside the enum still goes on to the callback.
  const std::optional<int> kind = ToInt(parts[0]);
  if (!kind) {
    Log::Warning("YSDKWrapper OnExecuteInstruction Instruction Error");
    return;
  }
  if (!mCallback) return;
  // Each instruction finishes as itself, so that a later one can't call off a pending logout.
  const auto type = static_cast<YSDKInstructionType>(*kind);
  const std::string title(parts[1]);
  // The function may run long after this message is gone, so it holds its own copy of the title,
  // where `parts` only has views into `param`. It does nothing if the wrapper no longer exists.
  mCallback->OnExecuteInstruction(type, title, std::string(parts[2]), [=, self = Ref(this)] {
    if (self) self->OnInstructionFinish(type, title);
  });
}

void YSDKWrapper::NotifyInit() {
  // Only the first call starts the SDK. A later `Init` just replaces the callback.
  if (!std::exchange(mInit, true)) CurrentActivity().Call("initYSDK_U2A");
}

void YSDKWrapper::OnInstructionFinish(YSDKInstructionType type, const std::string& title) {
  // The host is told first, because `Logout` asks the application to quit. Kind 3 with the title
  // "1" logs out, while kind 1 never does, whatever its title.
  NotifyExecuteInstructionFinish();
  if (type == YSDKInstructionType::LOGOUT ||
      (type == YSDKInstructionType::OPEN_URL && title == kLogoutTitle)) {
    Logout();
  }
}

}  // namespace modara
