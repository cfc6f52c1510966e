#pragma once

#include "engine/base/math.h"
#include "engine/core/engine.h"

namespace modara {

/// What the engine's quality level means for drawing.
class Quality {
 public:
  /// Without it, light is worked out at the vertices only.
  static bool LightsEachPixel() { return Level() >= 1; }
  static bool DrawsOutlines() { return Level() >= 2; }
  /// Four samples for each pixel of the screen, which a software renderer never gets.
  static bool SmoothsEdges() { return Level() >= 3; }

  /// A mesh whose radius on screen is less than this share of the screen's height is left out.
  static float SmallestMesh() {
    return Lerp(0.006f, 0.0015f, static_cast<float>(Level()) / Engine::kBestQuality);
  }

 private:
  static int Level() { return Engine::Current().QualityLevel(); }
};

}  // namespace modara
