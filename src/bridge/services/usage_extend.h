#pragma once

#include <string_view>

#include "bridge/sdk/usage.h"

namespace modara {

/// Puts the game's events on its usage path.
struct UsageExtend {
  static constexpr std::string_view PATH = "path_modara";

  /// Records `dirc` with its key "event" set to `eventValue`.
  static void recordExtend(const Usage& usage, std::string_view eventValue, SdkDictionary dirc) {
    // The Java map keeps the last value put under a key, so this replaces the caller's "event".
    dirc.emplace_back("event", std::string(eventValue));
    usage.record(PATH, dirc);
  }
};

}  // namespace modara
