/*
 * Looks sprites up by name in atlases that it loads on first use and keeps by id.
 */
#include "foundation/ui/sprite_atlas_manager.h"

#include "engine/ui/sprites/atlas.h"
#include "foundation/ui/ui_extension.h"

namespace modara {

Sprite SpriteAtlasManager::GetSprite(int atlasId, std::string_view spriteName) {
  const Asset<Atlas> atlas = GetSpriteAtlas(atlasId);
  return atlas ? atlas->Find(spriteName) : Sprite();
}

Asset<Atlas> SpriteAtlasManager::GetSpriteAtlas(int atlasId) {
  // A new id gets a null entry, which the load fills through this reference.
  Asset<Atlas>& atlas = m_SpriteAtlasMap[atlasId];
  if (!atlas) atlas = UIExtension::LoadAssetSync<Atlas>(atlasId);
  return atlas;
}

}  // namespace modara
