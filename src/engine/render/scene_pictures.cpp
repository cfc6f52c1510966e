#include "engine/render/scene_pictures.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace modara {

void ScenePictures::Remember(const std::string& scene, bool again) {
  std::vector<std::weak_ptr<const Texture>>& pictures = drawn[scene];
  if (!again) pictures.clear();
  std::erase_if(pictures,
                [](const std::weak_ptr<const Texture>& picture) { return picture.expired(); });
  for (std::weak_ptr<const Texture>& picture : Texture::BoundSinceRelease()) {
    const auto same = [&picture](const std::weak_ptr<const Texture>& known) {
      return !known.owner_before(picture) && !picture.owner_before(known);
    };
    if (std::ranges::none_of(pictures, same)) pictures.push_back(std::move(picture));
  }
}

void ScenePictures::ReadAhead(const std::string& scene) const {
  const auto found = drawn.find(scene);
  if (found == drawn.end()) return;
  // Held while the reading starts; a texture that nobody holds after the scene change ends, and
  // its reading with it.
  std::vector<std::shared_ptr<const Texture>> held;
  std::vector<const Texture*> textures;
  for (const std::weak_ptr<const Texture>& picture : found->second) {
    if (std::shared_ptr<const Texture> texture = picture.lock()) {
      textures.push_back(texture.get());
      held.push_back(std::move(texture));
    }
  }
  Texture::ReadAhead(textures);
}

}  // namespace modara
