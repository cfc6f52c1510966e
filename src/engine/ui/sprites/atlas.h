#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprites/sprite.h"

namespace modara {

/// Named sprites that share textures; load one with `Assets::Load<Atlas>`. A page's pixels are read
/// only when one of its sprites is first drawn. The atlas holds a page only while one of its
/// sprites is held, so that an atlas kept for good lets the pages that nothing can draw go with the
/// assets that nothing holds.
class Atlas {
 public:
  static constexpr std::string_view kExtension = ".atlas";
  static Asset<Atlas> Load(const std::string& path);

  /// How many of the screen's pixels a canvas unit spans, as the UI last fitted itself to the
  /// screen. An atlas loaded afterwards expects to be drawn at that size: its pages then never send
  /// the GPU the mip levels that only a larger screen would read.
  static void SetScreenScale(float pixelsPerUnit);

  /// No sprite when the atlas has none of that name. Main loop only.
  Sprite Find(std::string_view name) const;

 private:
  struct Page {
    std::string path;
    mutable std::weak_ptr<const Texture> texture;
  };
  struct Entry {
    /// With no texture, which is its page's.
    Sprite sprite;
    size_t page = 0;

    const std::string& Name() const { return sprite.name; }
  };

  Asset<Texture> PageTexture(const Page& page) const;

  std::vector<Page> pages;
  /// In the order of their names.
  std::vector<Entry> entries;
  /// The finest mip level that the pages are expected to be drawn at, or 0 for any.
  int expectedLevel = 0;
};

}  // namespace modara
