#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprites/sprite.h"

namespace modara {

class UiImage;

/// One symbol of the scratch card, and its mark when it is one of the three winning ones.
class ScratchCell final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(Sprite sprite, bool winning);
  /// Marks a winning cell.
  void FadeOut();
  bool Selected() const { return selectedFlag; }

 private:
  Ref<UiImage> icon;
  Ref<UiImage> selected;
  bool selectedFlag = false;
  Tween fade;
};

/// The hand that shows where to scratch, round and round along its route.
class ScratchGuideHand final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(const SceneObject& position);
  void Hide();
  bool IsShowing() const { return isShowing; }

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<SceneObject>> paths;
  Ref<UiImage> handImage;
  Tween sequence;
  bool isShowing = false;
};

}  // namespace modara
