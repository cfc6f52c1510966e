#pragma once

#include <functional>

#include "engine/ui/controls/control.h"

namespace modara {

class Text;
class UiImage;
struct DRCombinatePose;

/// One cell of the pose picker. A tap chooses a pose that the player owns; a locked one is unlocked
/// for good, and chosen, by a rewarded ad.
class GamePropItem final : public Control {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(const DRCombinatePose& prop);
  void RefreshUI();

  bool Selected() const { return selected; }
  void SetSelected(bool isSelected);

  void OnPointerClick(const PointerEvent& event) override;

  /// Given the id of the chosen pose.
  std::function<void(int id)> selectCb;
  /// Pause and resume the picker's countdown.
  std::function<void()> adDisplay;
  std::function<void()> adDismiss;

 private:
  bool IsOwned() const;
  void AskForAd();
  void Unlock();

  Ref<UiImage> imageIcon;
  Ref<UiImage> selectedImage;
  Ref<UiImage> selectedImage1;
  Ref<Text> textOwn;
  Ref<SceneObject> buttonAd;
  const DRCombinatePose* drProp = nullptr;
  bool selected = false;
};

}  // namespace modara
