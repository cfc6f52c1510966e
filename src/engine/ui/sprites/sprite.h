#pragma once

#include <string>

#include "engine/core/assets.h"
#include "engine/ui/insets.h"

namespace modara {

class Texture;

/// A picture for the UI: part of a texture, with its size in canvas units. It is a small value that
/// keeps its texture alive; the default is "no sprite", and is false.
struct Sprite {
  /// The pixels that sprites have for each canvas unit, unless their atlas says otherwise.
  static constexpr float kPixelsPerUnit = 3;

  /// A whole texture; no sprite for null.
  static Sprite Of(Asset<Texture> texture);

  /// Finds "Atlas/sprite" (the atlas's name without its "#id"), "Atlases/Atlas#id/sprite", or the
  /// path of a texture. No sprite when there is none of that name.
  static Sprite Find(const std::string& path);
  /// The same, but a name that leads nowhere fails.
  static Sprite FromJson(const JsonView& path);

  explicit operator bool() const { return texture != nullptr; }
  friend bool operator==(const Sprite&, const Sprite&) = default;

  /// The texture coordinates of a point given in units from the sprite's bottom left corner.
  Vec2 UvAt(Vec2 point) const { return uv.Min() + uv.Size() * point / size; }

  std::string name;
  Asset<Texture> texture;
  /// From the bottom left corner to the top right one, without the padding.
  Rect uv;
  Vec2 size{0};
  /// What is drawn outside the rectangle, such as a shadow.
  Insets padding;
  /// The edges that don't stretch.
  Insets border;
};

}  // namespace modara
