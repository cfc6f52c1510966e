#include "engine/render/scene_pictures.h"

#include <utility>

#include "engine/render/texture.h"

namespace modara {

void ScenePictures::Remember(const std::string& scene) {
  std::vector<std::weak_ptr<const Texture>> bound = Texture::BoundSinceRelease();
  // Nothing drawn says nothing about the scene: it may have gone by between two drawings.
  if (!bound.empty()) drawn[scene] = std::move(bound);
}

std::vector<std::shared_ptr<const Texture>> ScenePictures::Of(const std::string& scene) const {
  std::vector<std::shared_ptr<const Texture>> pictures;
  if (const auto found = drawn.find(scene); found != drawn.end()) {
    for (const std::weak_ptr<const Texture>& picture : found->second) {
      if (std::shared_ptr<const Texture> texture = picture.lock()) {
        pictures.push_back(std::move(texture));
      }
    }
  }
  return pictures;
}

void ScenePictures::ReadAhead(const std::string& scene) const {
  // Held while the reading starts; one that nobody else holds after the scene change ends, and
  // its reading with it.
  const std::vector<std::shared_ptr<const Texture>> held = Of(scene);
  std::vector<const Texture*> textures;
  for (const std::shared_ptr<const Texture>& texture : held) textures.push_back(texture.get());
  Texture::ReadAhead(textures);
}

}  // namespace modara
