#include "engine/render/mip_level.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modara {
namespace {

/// Software renderers take the logarithm with a polynomial, good to a few hundredths.
constexpr float kLogError = 0.1f;

}  // namespace

float LevelOfDetail(const std::array<Vec2, 3>& pixels, const std::array<Vec2, 3>& texels) {
  const glm::mat2 pixelSteps(pixels[1] - pixels[0], pixels[2] - pixels[0]);
  const float area = glm::determinant(pixelSteps);
  if (std::abs(area) < 1e-6f) return std::numeric_limits<float>::infinity();
  // Columns: the texels passed for a step of one pixel along x, then along y.
  const glm::mat2 perPixel =
      glm::mat2(texels[1] - texels[0], texels[2] - texels[0]) * glm::inverse(pixelSteps);
  const float largest = std::max({std::abs(perPixel[0].x), std::abs(perPixel[0].y),
                                  std::abs(perPixel[1].x), std::abs(perPixel[1].y)});
  return largest > 0 ? std::log2(largest) : -std::numeric_limits<float>::infinity();
}

int FinestLevelAt(float lod) {
  if (!(lod > 0)) return 0;
  if (lod >= kCoarsestLevel) return kCoarsestLevel;
  return std::max(static_cast<int>(std::floor(lod + 0.5f - kLogError)), 0);
}

}  // namespace modara
