#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/text/font_face.h"

namespace modara {

/// A glyph as the distance from each texel to its outline. One such picture draws the glyph sharply
/// at any size, and grown by any amount up to `kReach`, which is how labels get round-joined
/// outlines.
struct DistanceField {
  static constexpr float kTexelsPerEm = 56;
  /// How far outside and inside the outline distances are recorded, in texels.
  static constexpr float kReach = 13;
  static constexpr float kDepth = 4;

  /// The texel value, 0 to 1, on the line that runs `ems` outside the outline.
  static constexpr float Level(float ems) {
    return (kReach - ems * kTexelsPerEm) / (kReach + kDepth);
  }

  /// `growth` fattens the outline, in ems. An empty outline gives an empty field.
  static DistanceField Of(const GlyphOutline& outline, float growth);

  int width = 0;
  int height = 0;
  Vec2 corner{};                     ///< The bottom left, in ems from the glyph's origin.
  std::vector<std::uint8_t> texels;  ///< Bottom row first.
};

}  // namespace modara
