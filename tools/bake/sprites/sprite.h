#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/job.h"
#include "engine/render/image.h"

namespace modara::bake {

/// Pixels for each canvas unit in an atlas.
constexpr int kAtlasScale = 3;

/// Left, top, right and bottom, in canvas units.
using Insets = std::array<float, 4>;

/// One picture on its way into an atlas.
struct Sprite {
  std::string name;
  /// Sprites of one group share pages: those of one sheet and `data-page`, or all single ones.
  std::string group;
  Image image;
  /// The part of the image that lies outside the sprite's rectangle, for its shadow.
  Insets padding = {};
  /// What nine-slicing leaves unstretched, measured from the sprite's rectangle.
  Insets border = {};
};

/// The sprites of one source: a PNG file, an SVG file, or an SVG sheet with `data-box` elements.
std::vector<Sprite> ReadSprites(Job& job, const std::string& path);

}  // namespace modara::bake
