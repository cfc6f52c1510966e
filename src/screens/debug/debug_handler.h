#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "foundation/util/singleton.h"

namespace modara {

/// The remote switch that shows the developer button, and the developer commands, each of which
/// takes one integer.
///
/// The switch starts off in every run and follows only a well-formed reply of the debug-switch
/// server. No command leaves the game in a state from which it cannot start: a parameter that
/// doesn't fit, or a scene that the command doesn't apply to, only shows a hint or does nothing.
class DebugHandler : public Singleton<DebugHandler> {
 public:
  static constexpr std::array<const char*, 10> Cmds = {
      "AddCoin",    "AddCash",   "JumpLevel",    "ChangeCamera", "BeachScene",
      "ChangeBody", "WalkSpeed", "RemoveEffect", "ChangeScene",  "OpenForm"};
  /// The command names in button order.
  const std::vector<std::string> CMDS{Cmds.begin(), Cmds.end()};

  static constexpr std::string_view kDebugCamera = "KEY_DEBUG_CAMERA";

  /// Asks the debug-switch server once; the answer comes on a later frame, or never.
  void RequestConfig();

  bool EnableDebug() const { return m_EnableDebug; }
  /// Raised with the switch after every reply that carries it.
  Signal<bool> OnDebugSwitchChange;

  /// Runs one command; an unknown name does nothing.
  void DoIntDebug(std::string_view cmd, int param);

 private:
  void ApplySwitch(bool enable);

  bool m_EnableDebug = false;
};

}  // namespace modara
