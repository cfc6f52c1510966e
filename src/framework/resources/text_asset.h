#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/assets.h"

namespace modara {

/// The content of a packaged file, be it text or bytes.
struct TextAsset {
  static constexpr std::array<std::string_view, 5> kExtensions = {".csv", ".txt", ".xml", ".asset",
                                                                  ".bytes"};

  /// The first file at that asset path with one of `kExtensions`.
  static Asset<TextAsset> Load(const std::string& path);

  std::string text;
};

}  // namespace modara
