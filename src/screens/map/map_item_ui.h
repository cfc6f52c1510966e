#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace modara {

class Text;
class UiImage;

/// One node of the level map: passed, the level to play (which pops up and then pulses), or a
/// later level with its number, or the picture of its special scene.
class MapItemUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// `index` is the node's level number, from 1.
  void Refresh(int index);

 private:
  Ref<UiImage> levelBg;
  Ref<UiImage> passedImage;
  Ref<UiImage> currentImage;
  Ref<UiImage> specialSlotImage;
  Ref<Text> levelText;
  Tween scaleAni;
};

}  // namespace modara
