#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace modara {

/// A colour in display space with straight (not premultiplied) alpha; channels run from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; nothing for any other text.
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Vec3 Rgb() const { return {r, g, b}; }
  constexpr Vec4 Rgba() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend Color operator+(Color x, Color y) { return FromVec4(x.Rgba() + y.Rgba()); }
  friend Color operator-(Color x, Color y) { return FromVec4(x.Rgba() - y.Rgba()); }
  friend Color operator*(Color x, Color y) { return FromVec4(x.Rgba() * y.Rgba()); }
  friend Color operator*(Color x, float factor) { return FromVec4(x.Rgba() * factor); }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace modara
