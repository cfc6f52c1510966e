#pragma once

namespace modara {

/// How much effort drawing takes, from 0 (least) to 5 (most, and the default).
class Quality {
 public:
  static constexpr int kLowest = 0;
  static constexpr int kHighest = 5;

  static int Level();
  /// A level out of range counts as the nearest one.
  static void SetLevel(int level);

  /// Without it, light is worked out at the vertices only.
  static bool LightsEachPixel() { return Level() >= 1; }
  static bool DrawsOutlines() { return Level() >= 2; }
  /// Multisampling on screen, which a software renderer never gets.
  static bool SmoothsEdges() { return Level() >= 3; }
  /// A mesh whose radius on screen is less than this share of the screen's height is left out.
  static float SmallestMesh();
};

}  // namespace modara
