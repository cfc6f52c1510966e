#pragma once

#include "engine/base/enum_names.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/sprites/sprite.h"

namespace modara {

/// How a sprite covers a rectangle of another size.
enum class ImageMode {
  /// Nine-sliced when the sprite has a border, else stretched.
  Auto,
  Stretch,
  /// As large as fits inside with its shape kept.
  Contain,
  /// As small as covers it all with its shape kept; what sticks out is cut off.
  Cover,
  /// Like `Auto`, but the middle repeats instead of stretching.
  Tile,
};

constexpr auto NamesOf(ImageMode) {
  return std::to_array<EnumName<ImageMode>>({{ImageMode::Auto, "auto"},
                                             {ImageMode::Stretch, "stretch"},
                                             {ImageMode::Contain, "contain"},
                                             {ImageMode::Cover, "cover"},
                                             {ImageMode::Tile, "tile"}});
}

/// The way in which a partly filled image grows. The two turns start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

constexpr auto NamesOf(FillDirection) {
  return std::to_array<EnumName<FillDirection>>(
      {{FillDirection::Right, "right"},
       {FillDirection::Left, "left"},
       {FillDirection::Up, "up"},
       {FillDirection::Down, "down"},
       {FillDirection::Clockwise, "clockwise"},
       {FillDirection::CounterClockwise, "counterClockwise"}});
}

/// How an image lays its sprite over its rectangle.
struct ImageLook {
  ImageMode mode = ImageMode::Auto;
  /// Scales a sliced sprite's corners and a tiled sprite's tiles.
  float sliceScale = 1;
  FillDirection fill = FillDirection::Right;
  float fillAmount = 1;
};

/// Fills `mesh` with `sprite` drawn over `area`; an empty sprite gives plain colour.
///
/// Corners keep their shape: they shrink evenly when the area is too small for them, and a sprite
/// with a border on one axis only, such as a pill, scales its ends with the other axis. A sliced
/// bar keeps both its ends as it fills.
void BuildSpriteMesh(const Sprite& sprite, const Rect& area, const ImageLook& look, Color color,
                     UiMesh& mesh);

}  // namespace modara
