#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace modara {

/// The remote parameter "cache_tu_configure". A list that is absent or null reads as empty.
struct CacheTuConfigModel {
  using Groups = std::vector<std::vector<int>>;

  /// Throws a `ContentError` when the text is not such an object.
  static CacheTuConfigModel Parse(std::string_view text);

  std::vector<int> rewarded_tu;
  std::vector<int> interstitial_tu;
  std::vector<int> feeded_tu;
  std::vector<int> banner_tu;
  std::vector<int> full_screen_tu;
  /// The start-up queue. An empty one is not the same as none.
  std::optional<Groups> post_queue;
};

}  // namespace modara
