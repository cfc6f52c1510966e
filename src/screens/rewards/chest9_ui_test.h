#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/sprites/sprite.h"

namespace modara {

class Text;
class UiImage;

/// One of the nine chests: it wobbles while closed, and flips over to show its prize.
class Chest9UITest final : public Control {
 public:
  void Describe(Fields& fields) override;

  /// Shows a prize, once: the picture, and the count unless it is empty.
  void Flop(Sprite sprite, const std::string& text);
  /// Closed again, with no prize.
  void Flop();
  /// Only a closed chest shows the ad icon.
  void ShowAdIcon(bool show);
  /// Flips the chest over to its prize.
  void PlayAnimation();
  bool IsFloped() const { return isFloped; }

  void OnPointerClick(const PointerEvent& event) override;

  /// Told of a tap on the closed chest.
  std::function<void(Chest9UITest&)> onClick;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetLook();

  Ref<UiImage> itemImage;
  Ref<UiImage> chestImage;
  Ref<SceneObject> adImage;
  Ref<Text> itemText;
  Sprite flopedSprite;
  bool isFloped = false;
  Tween idleSeq;
  Tween showSeq;
  /// The chest's own picture, behind `chestImage`, and what it shows before it is opened.
  Ref<UiImage> ownImage;
  Sprite rawSprite;
  /// The chest picture's size at rest, which the wobble swings around.
  Vec2 chestSize{0};
};

}  // namespace modara
