#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace modara {

class Text;
class UiImage;

/// A progress bar, with a percentage if it has a label.
class GameProcess final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// `percentage` runs from 0 to 1. An animation starts from the value that was last asked for.
  void SetUpPlayerProcess(float percentage, bool ani);

 private:
  void Show(float progress);

  Ref<UiImage> playerCursor;
  Ref<Text> progressText;
  float currentProgress = 0;
  Tween animation;
};

}  // namespace modara
