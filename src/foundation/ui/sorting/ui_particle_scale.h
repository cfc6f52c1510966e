#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace modara {

/// Shrinks the particle effects below it on screens narrower than the design.
class UIParticleScale final : public Component {
 public:
  static constexpr float DESIGN_WIDTH = 750;
  static constexpr float DESIGN_HEIGHT = 1624;

  /// Works from the scale that each effect had when first seen, so it never compounds.
  void Refresh();

 protected:
  void OnStart() override { Refresh(); }
  void OnChildrenChanged() override;

 private:
  struct ScaleData {
    Ref<SceneObject> transform;
    Vec3 beginScale;
  };

  std::vector<ScaleData> m_ScaleData;
};

}  // namespace modara
