#pragma once

#include "engine/scene/component.h"

namespace modara {

/// Arranges every active layout and size fitter on and below `object` anew, now.
void RebuildLayout(const SceneObject& object);

/// Rebuilds the layout below it at the end of each frame in which it is enabled.
class RebuildLayoutOnEnable final : public Component {
 protected:
  void OnEnable() override { StartRoutine(RebuildAtFrameEnd()); }

 private:
  Routine RebuildAtFrameEnd();
};

}  // namespace modara
