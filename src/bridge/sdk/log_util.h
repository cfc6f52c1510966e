#pragma once

#include <string_view>

namespace modara {

/// The SDK bridge's way to write to the engine log: stamped and tagged.
struct LogUtil {
  /// Callable from any thread.
  static void LogInfo(std::string_view tag, std::string_view msg);
};

}  // namespace modara
