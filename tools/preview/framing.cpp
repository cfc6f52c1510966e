#include "preview/framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modara::preview {

Vec3 FramingPosition(std::span<const Vec3> points, const Quat& rotation, float fieldOfView,
                     float aspect, float margin) {
  const Vec2 slope = Vec2(aspect, 1) * std::tan(Radians(fieldOfView) / 2) * (1 - 2 * margin);
  // Each side of the view is pushed in until it touches a point; opposite sides meet at the camera.
  Vec2 high(std::numeric_limits<float>::lowest());
  Vec2 low(std::numeric_limits<float>::max());
  for (const Vec3& point : points) {
    const Vec3 seen = glm::inverse(rotation) * point;
    high = glm::max(high, Vec2(seen) - slope * seen.z);
    low = glm::min(low, Vec2(seen) + slope * seen.z);
  }
  const Vec2 depth = (low - high) / (2.0f * slope);
  return rotation * Vec3((low + high) / 2.0f, std::min(depth.x, depth.y));
}

}  // namespace modara::preview
