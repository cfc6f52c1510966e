#pragma once

#include <compare>

#include "engine/render/gpu/program.h"

namespace modara {

/// What a material needs of the shaders. Each combination is a program of its own, since a
/// software renderer pays for every branch at every pixel.
struct SurfaceFeatures {
  bool litVertices = false;
  bool litPixels = false;
  bool overlayTexture = false;
  bool multiplyTexture = false;
  bool blended = false;

  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a defaulted <=> for a pointer.
  friend auto operator<=>(const SurfaceFeatures&, const SurfaceFeatures&) = default;
};

/// The program that draws `MeshVertex` instances with these features.
Program& SurfaceProgram(SurfaceFeatures features);

}  // namespace modara
