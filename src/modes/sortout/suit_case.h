#pragma once

#include <vector>

#include "engine/base/enum_names.h"
#include "runner/pools/pool_prefab_base.h"

namespace modara {

class SuitcastClothes;

/// The colours of the suitcases and of what goes into them.
enum class SuitCaseColor { Red, Green, Blue, Gray };

constexpr auto NamesOf(SuitCaseColor) {
  return std::to_array<EnumName<SuitCaseColor>>({{SuitCaseColor::Red, "red"},
                                                 {SuitCaseColor::Green, "green"},
                                                 {SuitCaseColor::Blue, "blue"},
                                                 {SuitCaseColor::Gray, "gray"}});
}

/// A place for one piece inside a suitcase.
class SuitcastPosition final : public Component {
 public:
  bool HasClothes() const { return static_cast<bool>(Clothes); }

  Ref<SuitcastClothes> Clothes;
};

/// A piece of clothing of the sort-out mode, dealt into a slot of a suitcase. Each time it is taken
/// from its pool it wears one of its looks, chosen at random, so that a suitcase holds a mix.
class SuitcastClothes final : public ActivatablePoolPrefabBase {
 public:
  static constexpr const char* kTag = "SuitcastClothes";

  void Describe(Fields& fields) override;
  void OnSpawn(PrefabPoolManager& ppm) override;
  void OnDeSpawn(PrefabPoolManager& ppm) override;

  SuitCaseColor ClothesColor = SuitCaseColor::Red;
  /// The slot it was dealt into.
  Ref<SuitcastPosition> Parent;

 private:
  std::vector<Ref<SceneObject>> looks;
};

/// A suitcase of the sort-out mode, whose lid opens once its pieces are dealt.
class SuitCase final : public ActivatablePoolPrefabBase {
 public:
  void Describe(Fields& fields) override;

  void OnInit(PrefabPoolManager& ppm) override;
  void OnSpawn(PrefabPoolManager& ppm) override;
  void OnDeSpawn(PrefabPoolManager& ppm) override;

  void OpenCase();
  void CloseCase();

  const std::vector<Ref<SuitcastPosition>>& AllSuitcastPos() const { return allSuitcastPos; }
  bool IsClose() const { return isClose; }

  SuitCaseColor SuitColor = SuitCaseColor::Red;

 private:
  Ref<SceneObject> top;
  Ref<SceneObject> down;
  Ref<SceneObject> handle;
  std::vector<Ref<SuitcastPosition>> allSuitcastPos;
  bool isClose = true;
};

}  // namespace modara
