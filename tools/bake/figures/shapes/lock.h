#pragma once

#include <vector>

#include "bake/figures/shape.h"

namespace modara::bake {

/// A wide, pointed strand of hair.
struct Lock {
  std::vector<Vec3> path;
  std::vector<float> radii;
  int segments = 10;
  float flat = 0.45f;
  /// It lies on the head: it is lit like the scalp, and kept low enough for any hat.
  bool onScalp = true;
};

void AddLock(Shape& shape, const Lock& lock);

/// Hair goes with the head, and lower down with the chest in front and the hair joint behind.
Weights HairWeights(Vec3 point);

}  // namespace modara::bake
