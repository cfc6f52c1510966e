#pragma once

#include <array>

#include "engine/base/math.h"

namespace modara {

/// The level of detail of a triangle's texture mapping: log2 of the texels that one pixel's step
/// covers. Of the estimates that renderers use, this is the smallest (the largest of the four
/// derivatives, rather than the length of either pair), so that none reads a level finer than it
/// says. A triangle with no area gives infinity: it reads nothing.
float LevelOfDetail(const std::array<Vec2, 3>& pixels, const std::array<Vec2, 3>& texels);

/// No picture has more levels than this.
constexpr int kCoarsestLevel = 15;

/// The finest mip level that nearest-level sampling reads at `lod`, or finer by one where `lod`
/// lies so near the rounding point that a renderer's approximate logarithm could tip it. From 0
/// to `kCoarsestLevel`.
int FinestLevelAt(float lod);

}  // namespace modara
