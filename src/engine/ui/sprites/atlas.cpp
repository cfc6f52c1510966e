/*
 * Loading opens every page to learn its size, then turns each sprite's pixel rectangle into units
 * and texture coordinates. Entries are stored without textures and pages hold only weak
 * references, so finding a sprite attaches its page's texture again, loading it if it has gone.
 * The screen scale affects only atlases loaded after it is set.
 */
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

/// The sprite with its page's texture, which gives the page's size.
Sprite ReadSprite(const JsonView& json, Asset<Texture> page, float scale) {
  Sprite sprite{.texture = std::move(page),
                .padding = InsetsOrNone(json["padding"]),
                .border = InsetsOrNone(json["border"])};
  const Vec4 pixels = json["rect"].As<Vec4>();
  // The rectangle is in pixels and includes the padding, which is in units: 66 pixels at scale 3
  // with 4 units of padding leave 18.
  sprite.size = Vec2(pixels.z, pixels.w) / scale - sprite.padding.Total();
  if (sprite.size.x <= 0 || sprite.size.y <= 0) json["rect"].Fail("the sprite has no size");

  const Vec2 pageSize(sprite.texture->Width(), sprite.texture->Height());
  // The rectangle's y counts downwards, so the bottom edge has the larger y: y 10, height 30 and a
  // bottom padding of 2 at scale 3 give 34. The top is then found by subtracting, and the uv
  // height comes out negative.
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
  auto atlas = std::make_shared<Atlas>();
  const float scale = json["scale"].Or(Sprite::kPixelsPerUnit);
  // A guess, which holds the pages to no finer level than their drawings will read.
  if (const float screen = screenScale; screen > 0) {
    atlas->expectedLevel = Texture::LevelFor(scale / screen);
  }
  // Held while the sprites are read, which need the pages' sizes.
  std::vector<Asset<Texture>> textures;
  for (const auto& file : json["pages"].As<std::vector<std::string>>()) {
    atlas->pages.push_back({.path = folder + file.substr(0, file.rfind('.'))});
    textures.push_back(atlas->PageTexture(atlas->pages.back()));
  }
  for (const auto& [name, entry] : json["sprites"].Members()) {
    // A negative page turns into a huge number here and so fails the range check too.
    const auto page = static_cast<size_t>(entry["page"].Or(0));
    if (page >= textures.size()) entry["page"].Fail("there is no such page");
    Sprite sprite = ReadSprite(entry, textures[page], scale);
    sprite.name = name;
    // An entry that kept its texture would hold the page for as long as the atlas lives.
    sprite.texture = nullptr;
    atlas->entries.push_back({std::move(sprite), page});
  }
  std::ranges::sort(atlas->entries, {}, &Entry::Name);
  return atlas;
}

void Atlas::SetScreenScale(float pixelsPerUnit) { screenScale = pixelsPerUnit; }

Sprite Atlas::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::Name);
  if (found == entries.end()) return {};
  Sprite sprite = found->sprite;
  sprite.texture = PageTexture(pages[found->page]);
  return sprite;
}

Asset<Texture> Atlas::PageTexture(const Page& page) const {
  // Locking yields an owning reference, so the texture cannot go between the test and the return.
  if (Asset<Texture> texture = page.texture.lock()) return texture;
  Asset<Texture> texture = Assets::Load<Texture>(page.path);
  if (expectedLevel > 0) texture->DrawnAtLevel(expectedLevel);
  // This writes to a const atlas without a lock, which is why a shared atlas may be searched from
  // one thread only.
  page.texture = texture;
  return texture;
}

}  // namespace modara
