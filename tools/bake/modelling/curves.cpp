/*
 * Makes repeatable scatter, and smooth upright shapes from a few cross-sections. A `RingTable`
 * keeps heights and rings in two parallel lists; `At` blends the two rows around a height using
 * the slopes from `SlopeAt`, and `Point` turns that ring into a place on the surface. This needs
 * two rows or more with strictly rising heights, which only the JSON constructor checks.
 */
#include "bake/modelling/curves.h"

#include <cmath>
#include <cstdint>

namespace modara::bake {

float Scatter(int index) {
  // Without the + 1, index 0 would stay 0 through both multiplications.
  uint32_t bits = static_cast<uint32_t>(index + 1) * 2654435761u;
  bits = (bits ^ bits >> 15) * 2246822519u;
  return static_cast<float>((bits ^ bits >> 13) & 0xffff) / 0xffff;
}

RingTable::RingTable(const JsonView& rows) {
  if (rows.Size() < 2) rows.Fail("a ring table needs two rows or more");
  for (const JsonView& row : rows.Elements()) {
    auto numbers = row.As<std::vector<float>>();
    if (numbers.size() == 4) numbers.push_back(0);
    if (numbers.size() != 5) row.Fail("a ring has four or five numbers");
    if (!heights.empty() && numbers[0] <= heights.back()) row.Fail("the rings must rise");
    heights.push_back(numbers[0]);
    rings.emplace_back(numbers[1], numbers[2], numbers[3], numbers[4]);
  }
}

RingTable::RingTable(std::initializer_list<std::pair<float, Ring>> rows) {
  for (const auto& [y, ring] : rows) {
    heights.push_back(y);
    rings.emplace_back(ring.halfWidth, ring.front, ring.back, ring.centreZ);
  }
}

// The change per unit of height between the rows on either side, or on one side at the ends: with
// heights 0, 1 and 3, row 1 gets (ring 2 - ring 0) / 3.
Vec4 RingTable::SlopeAt(size_t row) const {
  const size_t below = row > 0 ? row - 1 : row;
  const size_t above = std::min(row + 1, rings.size() - 1);
  return (rings[above] - rings[below]) / (heights[above] - heights[below]);
}

RingTable::Ring RingTable::At(float y) const {
  size_t row = 0;
  while (row + 2 < heights.size() && y > heights[row + 1]) ++row;
  const float span = heights[row + 1] - heights[row];
  const float t = InverseLerp(heights[row], heights[row + 1], y);
  const float s = 1 - t;
  // A cubic Hermite blend, in which `span` turns slopes per unit of height into slopes per unit of
  // t.
  const Vec4 ring = s * s * ((1 + 2 * t) * rings[row] + t * span * SlopeAt(row)) +
                    t * t * ((1 + 2 * s) * rings[row + 1] - s * span * SlopeAt(row + 1));
  return {ring.x, ring.y, ring.z, ring.w};
}

Vec3 RingTable::Point(float y, float angle, float offset) const {
  const Ring ring = At(y);
  const float ahead = std::cos(angle);
  // At a quarter turn the cosine is 0, so the front and back halves meet there whatever their
  // depths.
  const float depth = ahead > 0 ? ring.front : ring.back;
  return {(ring.halfWidth + offset) * std::sin(angle), y, ring.centreZ + (depth + offset) * ahead};
}

}  // namespace modara::bake
