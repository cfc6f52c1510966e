/*
 * Turns an outline into a picture of signed distances. Of sizes the picture with a margin and
 * feeds the edges of each loop to a Grid, which keeps two records per texel: the squared distance
 * to the nearest edge so far, and the change in winding there. Texels then sweeps the rows to give
 * the distances their signs and scale them to bytes, so it must run after the last edge is added.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modara {
namespace {

/// Collects, edge by edge, each texel's nearest edge and how often the outline winds round it.
/// Texel centres have whole coordinates.
class Grid {
 public:
  // Distances start at the reach, not at infinity, so a texel that no edge comes near ends up
  // exactly at level 0 outside, or clamped to 1 inside.
  Grid(int width, int height, float reach)
      : width(width),
        height(height),
        reach(reach),
        squaredDistances(static_cast<std::size_t>(width * height), reach * reach),
        windingSteps(squaredDistances.size(), 0) {}

  void AddEdge(Vec2 a, Vec2 b) {
    if (a == b) return;
    Measure(a, b);
    Cross(a, b);
  }

  std::vector<std::uint8_t> Texels(float growth) const {
    std::vector<std::uint8_t> texels(squaredDistances.size());
    int winding = 0;  // the loops are closed, so it is back at zero by the end of each row
    for (std::size_t i = 0; i < texels.size(); ++i) {
      winding += windingSteps[i];
      const float ems = std::sqrt(squaredDistances[i]) / DistanceField::kTexelsPerEm;
      // Any nonzero winding counts as inside, so overlapping loops merge. With no growth, a texel
      // on the outline gets 13/17, stored as 195; one 13 texels outside gets 0, and one 4 or more
      // inside gets 255.
      const float level = DistanceField::Level((winding != 0 ? -ems : ems) - growth);
      texels[i] = static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.f, 1.f) * 255));
    }
    return texels;
  }

 private:
  void Measure(Vec2 a, Vec2 b) {
    const int left = std::max(0, static_cast<int>(std::min(a.x, b.x) - reach));
    const int right = std::min(width - 1, static_cast<int>(std::max(a.x, b.x) + reach));
    const int bottom = std::max(0, static_cast<int>(std::min(a.y, b.y) - reach));
    const int top = std::min(height - 1, static_cast<int>(std::max(a.y, b.y) + reach));
    const float edgeX = b.x - a.x;
    const float edgeY = b.y - a.y;
    const float inverseLength = 1 / (edgeX * edgeX + edgeY * edgeY);
    for (int y = bottom; y <= top; ++y) {
      const int rowStart = y * width;
      float* row = &squaredDistances[static_cast<std::size_t>(rowStart)];
      const float fromY = static_cast<float>(y) - a.y;
      for (int x = left; x <= right; ++x) {
        const float fromX = static_cast<float>(x) - a.x;
        // Clamping makes the ends count as nearest points: for an edge from (0, 0) to (4, 0) and a
        // texel at (6, 1), 1.5 becomes 1, and the squared distance is 4 + 1 = 5.
        const float along = std::clamp((fromX * edgeX + fromY * edgeY) * inverseLength, 0.f, 1.f);
        const float offX = fromX - along * edgeX;
        const float offY = fromY - along * edgeY;
        row[x] = std::min(row[x], offX * offX + offY * offY);
      }
    }
  }

  // Marks, in each row crossed, the first texel at or right of the edge. The upper end is
  // excluded, so a corner shared by two edges counts once: from y 2.5 to 5 the rows are 3 and 4. A
  // level edge crosses none, which also avoids dividing by zero. The index is not checked; the
  // margin left by Of keeps it in the row.
  void Cross(Vec2 a, Vec2 b) {
    const int direction = a.y < b.y ? 1 : -1;
    if (direction < 0) std::swap(a, b);
    for (int y = static_cast<int>(std::ceil(a.y)); static_cast<float>(y) < b.y; ++y) {
      const float x = a.x + (b.x - a.x) * (static_cast<float>(y) - a.y) / (b.y - a.y);
      const int crossed = y * width + static_cast<int>(std::ceil(x));
      windingSteps[static_cast<std::size_t>(crossed)] += direction;
    }
  }

  int width;
  int height;
  float reach;
  std::vector<float> squaredDistances;
  std::vector<int> windingSteps;
};

}  // namespace

DistanceField DistanceField::Of(const GlyphOutline& outline, float growth) {
  if (outline.empty()) return {};
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const std::vector<Vec2>& loop : outline) {
    for (const Vec2 point : loop) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  // Growth widens the margin too, so that the grown outline still has its full fade to 0 around
  // it.
  const float reach = kReach + growth * kTexelsPerEm;
  const Vec2 corner = low * kTexelsPerEm - reach;
  const Vec2 size = glm::ceil(high * kTexelsPerEm + reach - corner);

  DistanceField field;
  field.width = static_cast<int>(size.x);
  field.height = static_cast<int>(size.y);
  field.corner = corner / kTexelsPerEm;
  Grid grid(field.width, field.height, reach);
  // The half moves texel centres to whole coordinates. With no growth, the leftmost point of the
  // outline lands at x = 12.5.
  const auto onGrid = [&](Vec2 point) { return point * kTexelsPerEm - corner - 0.5f; };
  for (const std::vector<Vec2>& loop : outline) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      grid.AddEdge(onGrid(loop[i]), onGrid(loop[(i + 1) % loop.size()]));
    }
  }
  field.texels = grid.Texels(growth);
  return field;
}

}  // namespace modara
