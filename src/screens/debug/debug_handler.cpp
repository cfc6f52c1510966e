/*
 * Runs the developer commands and applies the remote debug switch. DoIntDebug looks a name up in a
 * table of free functions, which take the number and change the user's data, the stored settings,
 * the running level or the open forms. Commands that need a level loaded afresh store their value
 * first and end in SwitchLevel. The switch takes a path of its own: a reply to RequestConfig with
 * a boolean `enable` goes through ApplySwitch to the signal's listeners.
 */
#include "screens/debug/debug_handler.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "bridge/services/servers/http_response_cache.h"
#include "engine/base/json.h"
#include "flow/level_manager.h"
#include "flow/main_controller.h"
#include "flow/procedures/procedure_base.h"
#include "foundation/constant.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/ui/ui_extension.h"
#include "framework/idle_services.h"
#include "framework/settings/setting_service.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"
#include "runner/pieces/unit_creator.h"

namespace modara {
namespace {

constexpr int kFirstBeachLevel = 21115;
constexpr int kLastBeachLevel = 21116;
/// Far past a lap of any sequence, and far from the overflow of the levels still to be won.
constexpr int kHighestLevel = 999'999;
constexpr int kFirstBody = 701;
constexpr int kLastBody = 704;
constexpr int kFirstSwitchableScene = static_cast<int>(SceneType::Dress);
constexpr int kLastSwitchableScene = static_cast<int>(SceneType::Pair);

UserProxy& User() { return *ProxyManager::UserProxy(); }

/// The level controller while the runner scene is the one that is loaded; null in any other.
Ref<GameManager> RunnerLevel() {
  return MainController::CurSceneType == SceneType::Dress ? GameManager::Instance : nullptr;
}

void Hint(std::string text) { UIExtension::OpenUIForm(UIFormType::GlobalToast, std::move(text)); }

void AddCoin(int param) {
  // The balance stays a count that the counters can show and later sums can't overflow.
  const int coins = User().Coin();
  // With 50 coins, a parameter of -80 is raised to -50 and leaves 0, and a parameter of 2147483647
  // is cut to 2147483597, which brings the balance exactly to the int limit.
  User().AddCoin(std::clamp(param, -std::max(coins, 0), std::numeric_limits<int>::max() - coins));
}

// Only the lower end is bounded: with 2.5 in cash, -10 becomes -2.5 and leaves 0.
void AddCash(int param) { User().AddCash(std::max<double>(param, -std::max(User().Cash(), 0.0))); }

void JumpLevel(int param) {
  // This also drops the 0 that DebugDialog sends for unreadable text.
  if (param < 1) return;
  User().SetLevel(std::min(param, kHighestLevel));
  LevelManager::Instance().SwitchLevel();
}

void BeachScene(int param) {
  if (param < kFirstBeachLevel || param > kLastBeachLevel) {
    Hint("请参数输入:21115~21116");
    return;
  }
  // The test level has to be in the settings before SwitchLevel runs, or the switch could not take
  // it into account.
  GameEntry::Setting->SetInt(Constant::Setting::Test_Level, param);
  GameEntry::Setting->Save();
  LevelManager::Instance().SwitchLevel();
}

void ChangeBody(int param) {
  if (param < kFirstBody || param > kLastBody) {
    Hint("请参数输入:701~704");
    return;
  }
  const Ref<GameManager> level = RunnerLevel();
  if (!level) return;
  for (const Ref<Player>& player : level->Players()) {
    // A slot in the player list can be null, so each is tested before its skin is changed.
    if (player) player->ChangeSkin(param);
  }
}

void WalkSpeed(int param) {
  const Ref<GameManager> level = RunnerLevel();
  // A rate below 1 is ignored, so a 0 can't bring the runner to a standstill.
  if (param < 1 || !level) return;
  level->SpeedRate = static_cast<float>(param);
}

void RemoveEffect(int param) {
  UnitCreator::Instance().HasEffect = param != 0;
  Hint(param != 0 ? "开启特效！！" : "去除特效！！");
  LevelManager::Instance().SwitchLevel();
}

void ChangeScene(int param) {
  // Comes before the range check, so naming the current scene does nothing and shows no hint, even
  // when that scene lies outside the switchable range.
  if (param == static_cast<int>(MainController::CurSceneType)) return;
  if (param < kFirstSwitchableScene || param > kLastSwitchableScene) {
    Hint("参数输入【1,6】");
    return;
  }
  ProcedureBase::Current().SwitchScene(static_cast<SceneType>(param));
  UIExtension::CloseUIForm(UIFormType::Debug);
}

void ChangeCamera(int param) { GameEntry::Setting->SetInt(DebugHandler::kDebugCamera, param); }

void OpenForm(int param) { UIExtension::OpenUIForm(param); }

struct Command {
  std::string_view name;
  void (*run)(int param);
};

constexpr Command kCommands[] = {{"AddCoin", AddCoin},         {"AddCash", AddCash},
                                 {"JumpLevel", JumpLevel},     {"ChangeCamera", ChangeCamera},
                                 {"BeachScene", BeachScene},   {"ChangeBody", ChangeBody},
                                 {"WalkSpeed", WalkSpeed},     {"RemoveEffect", RemoveEffect},
                                 {"ChangeScene", ChangeScene}, {"OpenForm", OpenForm}};
// Compares the number of entries only. A new command needs the same spelling in both lists,
// because DoIntDebug matches by name; the order in this table doesn't matter.
static_assert(std::size(kCommands) == DebugHandler::Cmds.size());

}  // namespace

void DebugHandler::RequestConfig() {
  GameEntry::WebRequest->StartRoutine(
      HttpResponseCache::Post(HttpResponseCache::Req_Debug, [](const JsonView& data) {
        // A reply without a boolean `enable` leaves the switch as it was and raises no signal.
        if (data["enable"].IsBool()) Instance().ApplySwitch(data["enable"].As<bool>());
      }));
}

void DebugHandler::ApplySwitch(bool enable) {
  // Stored before the signal is raised, so a listener that calls EnableDebug already gets the new
  // value.
  m_EnableDebug = enable;
  OnDebugSwitchChange.Emit(m_EnableDebug);
}

void DebugHandler::DoIntDebug(std::string_view cmd, int param) {
  for (const Command& command : kCommands) {
    if (command.name == cmd) command.run(param);
  }
}

}  // namespace modara
