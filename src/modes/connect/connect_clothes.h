#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace modara {

class UiImage;

/// A picture of a garment on the connect board. Its object has a collider and the tag
/// "Connect/Clothes"; partners share a `clothesCheckId`.
class ConnectClothes final : public Component {
 public:
  static constexpr const char* kTag = "Connect/Clothes";

  void Describe(Fields& fields) override;

  /// Shows that sprite of the clothes atlas, as a free picture of pair `id`.
  void SetUpUI(int id, std::string_view clothesImageName);
  bool CheckConnect(const ConnectClothes& other) const {
    return clothesCheckId == other.clothesCheckId;
  }
  /// Both pictures are joined for the rest of the level.
  void MakeRightConnect(ConnectClothes& other);
  /// Both pictures shake.
  void MakeWrongConnect(ConnectClothes& other);

  bool isChecked = false;
  int clothesCheckId = -1;

 private:
  Ref<UiImage> clothesImage;
  Ref<SceneObject> checkMark;
};

}  // namespace modara
