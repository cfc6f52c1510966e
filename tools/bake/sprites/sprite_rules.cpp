/*
 * Defines the build rules for sprites and SVG textures, and the work behind them. `BakeAtlas`
 * reads the sprites of all its sources, has them packed, then writes the page images and an
 * `.atlas` file in JSON that says where each sprite lies. `BakeTexture` draws a single SVG file.
 */
#include "bake/sprites/sprite_rules.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "bake/sprites/page_packer.h"
#include "bake/sprites/palette.h"
#include "bake/sprites/svg.h"
#include "engine/base/error.h"

namespace modara::bake {
namespace {

constexpr const char* kCode = "tools/bake/sprites";

Json Describe(const Placement& placement, size_t page) {
  const Sprite& sprite = *placement.sprite;
  // `rect` is in page pixels and includes the padding, whereas `padding` and `border` are in
  // canvas units; `scale` in the atlas relates the two. Insets that are all zero are left out, so
  // a reader must take a missing one as zero.
  Json entry = {{"page", page},
                {"rect", {placement.x, placement.y, sprite.image.Width(), sprite.image.Height()}}};
  if (sprite.padding != Insets{}) entry["padding"] = sprite.padding;
  if (sprite.border != Insets{}) entry["border"] = sprite.border;
  return entry;
}

void BakeAtlas(Job& job) {
  std::vector<Sprite> sprites;
  for (const std::string& path : job.Sources()) {
    // All sprites are gathered before packing, because the placements point into this vector and
    // adding to it could move them.
    for (Sprite& sprite : ReadSprites(job, path)) sprites.push_back(std::move(sprite));
  }
  Json pages = Json::array();
  Json entries = Json::object();
  for (const Page& page : PackPages(sprites)) {
    for (const Placement& placement : page.placements) {
      const std::string& name = placement.sprite->name;
      // Names must be unique in the whole atlas, not just on a page, since they are the keys of
      // `sprites`.
      if (entries.contains(name)) throw ContentError("two sprites are named \"{}\"", name);
      // The current page is added to `pages` only after this loop, so the size is still its index:
      // 0 for the first.
      entries[name] = Describe(placement, pages.size());
    }
    const std::string file = fmt::format("{}.{}.png", job.Source(), pages.size());
    job.Write(file, page.image.EncodePng());
    // The atlas lists its pages without their folder: `Atlases/Shop.0.png` is entered as
    // `Shop.0.png`.
    pages.push_back(file.substr(file.rfind('/') + 1));
  }
  const Json atlas = {{"scale", kAtlasScale}, {"pages", pages}, {"sprites", entries}};
  job.Write(job.Source() + ".atlas", atlas.dump());
}

void BakeTexture(Job& job) {
  job.Write(job.Stem() + ".png", RenderSvg(ReadSvg(job, job.Source())).EncodePng());
}

}  // namespace

Rule SharedArtRule() {
  // This rule claims sources but has no `bake` step, so it writes nothing of its own.
  return {.name = "shared art", .claim = [](const std::string& source) {
            const bool isShared = source == Palette::kSource || source.ends_with(".defs.svg");
            return isShared ? std::optional(source) : std::nullopt;
          }};
}

Rule AtlasRule() {
  return {.name = "atlases",
          .stage = Stage::Atlases,
          .code = {kCode},
          .claim = EachFolderIn("Atlases"),
          .bake = BakeAtlas};
}

Rule TextureRule() {
  return {.name = "textures", .code = {kCode}, .claim = EachFile(".svg"), .bake = BakeTexture};
}

}  // namespace modara::bake
