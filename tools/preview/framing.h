#pragma once

#include <span>

#include "engine/base/math.h"

namespace modara::preview {

/// Where a perspective camera with that rotation stands so that the points just fill its picture,
/// less `margin` (a share of the picture) on each side.
Vec3 FramingPosition(std::span<const Vec3> points, const Quat& rotation, float fieldOfView,
                     float aspect, float margin);

}  // namespace modara::preview
