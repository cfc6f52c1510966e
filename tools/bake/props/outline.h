#pragma once

#include <vector>

#include "bake/modelling/surface.h"
#include "engine/base/json.h"

namespace modara::bake {

/// A closed figure that doesn't cross itself, counter-clockwise with x right and y up.
using Outline = std::vector<Vec2>;

/// Reads a list of points, or a path of the absolute SVG commands M, L, H, V, Q, C and Z whose
/// curves are each cut into `curveSegments`.
Outline ReadOutline(const JsonView& source, int curveSegments);

/// The outline as a slab around z = 0 whose edges are rounded off by `bevel`. With no depth it is
/// one face, towards -z. The uv spans the outline, as a picture seen from -z.
Surface Extrude(const Outline& outline, float depth, float bevel);

}  // namespace modara::bake
