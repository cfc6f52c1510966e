#include "engine/ui/sprites/atlas.h"

#include <algorithm>
#include <atomic>

#include "engine/base/json.h"
#include "engine/render/texture.h"

namespace modara {
namespace {

/// Atlases may be loaded on other threads.
std::atomic<float> screenScale = 0;

Insets InsetsOrNone(const JsonView& json) { return json ? Insets::FromJson(json) : Insets{}; }

Sprite ReadSprite(const JsonView& json, const std::vector<Asset<Texture>>& pages, float scale) {
  const auto page = static_cast<size_t>(json["page"].Or(0));
  if (page >= pages.size()) json["page"].Fail("there is no such page");
  Sprite sprite{.texture = pages[page],
                .padding = InsetsOrNone(json["padding"]),
                .border = InsetsOrNone(json["border"])};
  const Vec4 pixels = json["rect"].As<Vec4>();
  sprite.size = Vec2(pixels.z, pixels.w) / scale - sprite.padding.Total();
  if (sprite.size.x <= 0 || sprite.size.y <= 0) json["rect"].Fail("the sprite has no size");

  const Vec2 pageSize(sprite.texture->Width(), sprite.texture->Height());
  const Vec2 bottomLeft(pixels.x + sprite.padding.left * scale,
                        pixels.y + pixels.w - sprite.padding.bottom * scale);
  const Vec2 topRight = bottomLeft + sprite.size * Vec2(scale, -scale);
  sprite.uv = Rect::FromCorners(bottomLeft / pageSize, topRight / pageSize);
  return sprite;
}

}  // namespace

Asset<Atlas> Atlas::Load(const std::string& path) {
  const JsonView json = JsonView::Load(Assets::File(path, kExtension));
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  std::vector<Asset<Texture>> pages;
  for (const auto& file : json["pages"].As<std::vector<std::string>>()) {
    pages.push_back(Assets::Load<Texture>(folder + file.substr(0, file.rfind('.'))));
  }
  const float scale = json["scale"].Or(Sprite::kPixelsPerUnit);
  // A guess, which holds the pages to no finer level than their drawings will read.
  if (const float screen = screenScale; screen > 0) {
    if (const int level = Texture::LevelFor(scale / screen); level > 0) {
      for (const Asset<Texture>& page : pages) page->DrawnAtLevel(level);
    }
  }
  auto atlas = std::make_shared<Atlas>();
  for (const auto& [name, entry] : json["sprites"].Members()) {
    atlas->sprites.push_back(ReadSprite(entry, pages, scale));
    atlas->sprites.back().name = name;
  }
  std::ranges::sort(atlas->sprites, {}, &Sprite::name);
  return atlas;
}

void Atlas::SetScreenScale(float pixelsPerUnit) { screenScale = pixelsPerUnit; }

Sprite Atlas::Find(std::string_view name) const {
  const auto found = std::ranges::find(sprites, name, &Sprite::name);
  return found == sprites.end() ? Sprite{} : *found;
}

}  // namespace modara
