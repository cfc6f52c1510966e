#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/error.h"

namespace modara {

/// Colours as the tables spell them.
struct ColorTool {
  /// Reads "rrggbb" or "rrggbbaa", with no "#"; throws for any other text.
  static Color HexToColor(std::string_view hex) {
    const auto color = Color::FromHex("#" + std::string(hex));
    if (!color || hex.size() < 6) throw ContentError("'{}' is not a colour in hexadecimal", hex);
    return *color;
  }
};

}  // namespace modara
