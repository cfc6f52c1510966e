#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/base/color.h"

namespace modara {

/// A colour in four bytes, `r`, `g`, `b` and `a`, as pixels and vertices hold it.
using Color32 = glm::u8vec4;

inline Color32 ToColor32(Color color) {
  return Color32(glm::clamp(color.Rgba(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline Color ToColor(Color32 color) { return Color::FromVec4(Vec4(color) / 255.0f); }

}  // namespace modara
