#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace modara {

/// The phone's message that the app has gone to the background or returned.
struct AppStateModel {
  /// Nothing when the text is not such a JSON object. A missing member keeps its default.
  static std::optional<AppStateModel> Parse(std::string_view text);

  bool isForeground = false;
  /// How long the app stayed in the background, in the host's unit.
  int64_t duration = 0;
};

}  // namespace modara
