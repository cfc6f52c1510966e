#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprites/sprite.h"

namespace modara {

/// Named sprites that share textures; load one with `Assets::Load<Atlas>`. A page's pixels are read
/// only when one of its sprites is first drawn.
class Atlas {
 public:
  static constexpr std::string_view kExtension = ".atlas";
  static Asset<Atlas> Load(const std::string& path);

  /// How many of the screen's pixels a canvas unit spans, as the UI last fitted itself to the
  /// screen. An atlas loaded afterwards expects to be drawn at that size: its pages then never send
  /// the GPU the mip levels that only a larger screen would read.
  static void SetScreenScale(float pixelsPerUnit);

  /// No sprite when the atlas has none of that name.
  Sprite Find(std::string_view name) const;
  /// In the order of their names.
  const std::vector<Sprite>& Sprites() const { return sprites; }

 private:
  std::vector<Sprite> sprites;
};

}  // namespace modara
