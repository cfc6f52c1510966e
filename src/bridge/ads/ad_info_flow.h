#pragma once

#include "engine/scene/component.h"

namespace modara {

class UiImage;
class UiRect;

/// The place in a form's layout where the phone draws a native ad, and the frame around it.
class AdInfoFlow : public Component {
 public:
  void Describe(Fields& fields) override;

  UiRect& rtAdRect() const;

  /// Shows the frame.
  void OnAdShown();
  /// Hides the frame and the background.
  void OnAdClose();

 protected:
  void OnCreate() override { OnAdClose(); }

 private:
  Ref<SceneObject> goAdRect;
  Ref<UiImage> imgAdBackground;
  Ref<SceneObject> adBorderVew;
};

}  // namespace modara
