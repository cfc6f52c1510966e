/*
 * A sprite's path is split at its last slash: the first part picks an atlas through an index of
 * the atlas folder, the rest names the sprite in it. If that finds nothing, the whole path is
 * tried as a texture. The index lists names only; an atlas loads when a path asks for it.
 */
#include "engine/ui/sprites/sprite.h"

#include <filesystem>
#include <map>

#include "engine/base/json.h"
#include "engine/core/system.h"
#include "engine/render/texture.h"
#include "engine/ui/sprites/atlas.h"

namespace modara {
namespace {

/// The paths of the atlases, by their short names and by those paths themselves.
class AtlasIndex : public System {
 public:
  AtlasIndex() {
    // With an error code, a missing folder gives an empty index instead of an exception.
    std::error_code noFolder;
    for (const auto& file :
         std::filesystem::directory_iterator(Assets::File("Atlases", ""), noFolder)) {
      if (file.path().extension() != Atlas::kExtension) continue;
      const std::string name = file.path().stem();
      const std::string path = "Atlases/" + name;
      // "Icons#12.atlas" is found as "Icons", "Icons#12" and "Atlases/Icons#12".
      paths[path] = paths[name] = paths[name.substr(0, name.find('#'))] = path;
    }
  }

  /// Null for a name that is not known.
  Asset<Atlas> Load(const std::string& name) const {
    const auto found = paths.find(name);
    return found == paths.end() ? nullptr : Assets::Load<Atlas>(found->second);
  }

 private:
  std::map<std::string, std::string> paths;
};

}  // namespace

Sprite Sprite::Of(Asset<Texture> texture) {
  if (!texture) return {};
  const Vec2 size = Vec2(texture->Width(), texture->Height()) / kPixelsPerUnit;
  // The uv starts at v = 1 and has height -1, so v falls as y rises.
  return {.texture = std::move(texture), .uv = {0, 1, 1, -1}, .size = size};
}

Sprite Sprite::Find(const std::string& path) {
  const size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps to 0, and both the atlas name and the sprite name are the
  // whole path.
  const std::string name = path.substr(slash + 1);
  if (const Asset<Atlas> atlas = Systems::Get<AtlasIndex>().Load(path.substr(0, slash))) {
    if (Sprite sprite = atlas->Find(name)) return sprite;
  }
  if (!Assets::Exists(path, Texture::kExtension)) return {};
  Sprite sprite = Of(Assets::Load<Texture>(path));
  sprite.name = name;
  return sprite;
}

Sprite Sprite::FromJson(const JsonView& path) {
  const auto text = path.As<std::string>();
  Sprite sprite = Find(text);
  if (!sprite) path.Fail("there is no sprite '" + text + "'");
  return sprite;
}

}  // namespace modara
