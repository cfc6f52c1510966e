/*
 * Keeps one level for the whole program, the highest until set, and derives the mesh size limit
 * from it.
 */
#include "engine/render/quality.h"

#include <algorithm>

#include "engine/base/math.h"

namespace modara {
namespace {

constexpr float kSmallestMeshAtLowest = 0.006f;
constexpr float kSmallestMeshAtHighest = 0.0015f;

int currentLevel = Quality::kHighest;

}  // namespace

int Quality::Level() { return currentLevel; }

void Quality::SetLevel(int level) { currentLevel = std::clamp(level, kLowest, kHighest); }

float Quality::SmallestMesh() {
  // Without the cast, integer division would give 0 for levels between 0 and the highest.
  return Lerp(kSmallestMeshAtLowest, kSmallestMeshAtHighest,
              static_cast<float>(currentLevel) / kHighest);
}

}  // namespace modara
