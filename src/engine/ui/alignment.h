#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace modara {

/// One of the nine places in a rectangle.
enum class Alignment {
  BottomLeft,
  Bottom,
  BottomRight,
  Left,
  Center,
  Right,
  TopLeft,
  Top,
  TopRight
};

constexpr auto NamesOf(Alignment) {
  return std::to_array<EnumName<Alignment>>({{Alignment::BottomLeft, "bottomLeft"},
                                             {Alignment::Bottom, "bottom"},
                                             {Alignment::BottomRight, "bottomRight"},
                                             {Alignment::Left, "left"},
                                             {Alignment::Center, "center"},
                                             {Alignment::Right, "right"},
                                             {Alignment::TopLeft, "topLeft"},
                                             {Alignment::Top, "top"},
                                             {Alignment::TopRight, "topRight"}});
}

/// The place as a share of the rectangle, from (0, 0) at the bottom left to (1, 1).
inline Vec2 PointOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) / 2.f;
}

}  // namespace modara
