/*
 * Small helpers for the whole app: link and text handling, an account creation time kept in the
 * preferences, and checks of network and engine state.
 */
#include "foundation/util/game_util.h"

#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "engine/web/url.h"
#include "foundation/util/time_util.h"
#include "framework/text.h"

namespace modara {
namespace {

constexpr std::string_view kCreateAccountTimeKey = "CreateAccountTimeKey";

}  // namespace

std::string GameUtil::MyEscapeURL(std::string_view url) { return PercentEncode(url); }

std::string GameUtil::ReverseString(std::string_view s) {
  std::string reversed;
  while (!s.empty()) {
    // Steps back from the last byte to the start of its character: in "aé" from byte 2 to byte 1,
    // so both bytes of "é" move together.
    size_t start = s.size() - 1;
    while (start > 0 && ContinuesCharacter(s[start])) --start;
    reversed += s.substr(start);
    s = s.substr(0, start);
  }
  return reversed;
}

void GameUtil::RecordCreateAccountTime() {
  Prefs().SetString(kCreateAccountTimeKey, std::to_string(TimeUtil::GetNowTimestampS()));
  Prefs().Save();
}

int64_t GameUtil::GetCreateAccountTime() {
  // Text that doesn't parse as a number also counts as 0.
  return ToInt64(Prefs().GetString(kCreateAccountTimeKey)).value_or(0);
}

bool GameUtil::CheckNetworkOk() { return Device::HasNetwork(); }

bool GameUtil::IsNormalPlaying() {
  // The order matters: the current engine is asked for only once one is known to run.
  return Engine::IsRunning() && !Engine::Current().IsShuttingDown();
}

}  // namespace modara
