#pragma once

#include <map>
#include <string_view>

#include "engine/ui/sprites/sprite.h"
#include "foundation/util/singleton.h"

namespace modara {

class Atlas;

/// The asset ids of the atlases.
struct AtlasID {
  static constexpr int Setting = 40001;
  static constexpr int Launch = 40002;
  static constexpr int Main = 40003;
  static constexpr int Rank = 40007;
  static constexpr int Theme = 40008;
  static constexpr int Clothes = 40009;
  static constexpr int Dressing = 40010;
  static constexpr int NewReward = 40011;
  static constexpr int Scratch = 40012;
  static constexpr int Map = 40013;
};

/// Hands out sprites by atlas id and name. An atlas is loaded once and kept.
class SpriteAtlasManager : public Singleton<SpriteAtlasManager> {
 public:
  /// No sprite when the atlas or the name is missing.
  Sprite GetSprite(int atlasId, std::string_view spriteName);
  /// Null when it cannot be loaded; the next call tries again.
  Asset<Atlas> GetSpriteAtlas(int atlasId);

 private:
  std::map<int, Asset<Atlas>> m_SpriteAtlasMap;
};

}  // namespace modara
