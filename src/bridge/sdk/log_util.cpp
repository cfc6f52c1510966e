/*
 * Writes tagged log lines with a time stamp, after naming the data folder once per process.
 */
#include "bridge/sdk/log_util.h"

#include <mutex>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "foundation/util/time_util.h"

namespace modara {

void LogUtil::LogInfo(std::string_view tag, std::string_view msg) {
  static std::once_flag firstUse;
  // Threads that race on the first call wait here, so both folder lines come before any tagged
  // line.
  std::call_once(firstUse, [] {
    const std::string& folder = Engine::Current().Options().dataFolder;
    Log::Info("FilePath: {}", folder);
    Log::Info("{}/", folder);
  });
  Log::Info("{} I/{}: {}",
            TimeUtil::DateTimeFromTimestampS(TimeUtil::GetNowTimestampS()).ToString(), tag, msg);
}

}  // namespace modara
