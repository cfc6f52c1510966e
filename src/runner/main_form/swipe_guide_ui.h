#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace modara {

class UiRect;

/// Makes a hint swell and shrink without end.
Tween PulseHint(SceneObject& hint);

/// The hand that shows how a level is started.
class SwipeGuideUI final : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<UiRect> text;
  Ref<UiRect> hand;
};

}  // namespace modara
