#pragma once

#include "engine/base/color.h"

namespace modara {

/// Distant things fade into `color`, smoothly from the depth `start` to the depth `end`.
struct Fog {
  Color color;
  float start = 15;
  float end = 150;
};

/// The light and air of one rendering.
struct Lighting {
  /// A unit vector.
  Vec3 towardsLight = kUp;
  bool hasFog = false;
  Fog fog;
};

}  // namespace modara
