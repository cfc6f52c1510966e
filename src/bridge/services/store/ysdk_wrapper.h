#pragma once

#include <functional>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"

namespace modara {

/// What the store's anti-addiction service can ask of the game.
enum class YSDKInstructionType { TIPS = 1, LOGOUT = 2, OPEN_URL = 3 };

constexpr auto NamesOf(YSDKInstructionType) {
  using enum YSDKInstructionType;
  return std::to_array<EnumName<YSDKInstructionType>>(
      {{TIPS, "TIPS"}, {LOGOUT, "LOGOUT"}, {OPEN_URL, "OPEN_URL"}});
}

/// Handles the store's answers, on the main loop.
class IYSDKCallback {
 public:
  virtual void OnLoginResult(bool success, const std::string& errMsg) = 0;
  /// `finishCallback` is to be run once the instruction has been carried out.
  virtual void OnExecuteInstruction(YSDKInstructionType type, const std::string& title,
                                    const std::string& content,
                                    std::function<void()> finishCallback) = 0;

 protected:
  ~IYSDKCallback() = default;
};

/// The bridge to the store SDK in the host activity: four calls out, two messages back.
class YSDKWrapper : public Component {
 public:
  static constexpr std::string_view LoginKey = "YSDKLoginKey";

  /// Made on first use, on a persistent object that the phone finds by the name "YSDKWrapper".
  static YSDKWrapper& Instance();

  /// Whether a login is stored. It lasts across runs, until a logout.
  static bool HasLogin();

  void Describe(Fields& fields) override;

  void Init(Ref<IYSDKCallback> callback);
  /// With a stored login the callback is answered at once. Before `Init` it is never answered.
  void Login();
  /// Forgets the login, on the disk too, and quits the application.
  void Logout();

  /// Anything but "true", in any letter case, is a failed login.
  void OnLoginResultNotify_A2U(const std::string& param);
  /// "kind;title;content". A malformed message is logged and ignored.
  void OnExecuteInstruction_A2U(const std::string& param);

 private:
  void NotifyInit();
  void OnInstructionFinish(YSDKInstructionType type, const std::string& title);

  Ref<IYSDKCallback> mCallback;
  bool mInit = false;
};

}  // namespace modara
