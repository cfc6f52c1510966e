#pragma once

#include <vector>

#include "engine/base/math.h"
#include "runner/pools/pool_prefab_base.h"

namespace modara {

/// A wardrobe of the dressing room: slots for long and for ordinary clothes.
class Wardrobe final : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<Ref<SceneObject>> longClothesPositions;
  std::vector<Ref<SceneObject>> normalClothesPositions;
};

/// A shoe box of the dressing room: slots for tall and for ordinary shoes.
class ShoeBox final : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<Ref<SceneObject>> longShoesPositions;
  std::vector<Ref<SceneObject>> normalShoesPositions;
};

/// A piece of furniture that appears with a short show: the camera's pose, in its parent's space,
/// while it grows into place.
class DressingObject final : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 cameraPosition{0};
  Vec3 cameraEular{0};
};

/// A garment on show in a wardrobe.
class DressClothes : public ActivatablePoolPrefabBase {};

/// A whole outfit on its hanger, shown where clothes go.
class DressSuit final : public DressClothes {};

/// A pair of shoes on show in a shoe box.
class DressShoes final : public ActivatablePoolPrefabBase {};

}  // namespace modara
