#pragma once

#include "engine/scene/component.h"

namespace modara {

/// Sunlight along its object's forward axis, for the cameras of its scene. Of several, the one
/// enabled last shines; with none, a camera carries its own light.
class Light : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace modara
