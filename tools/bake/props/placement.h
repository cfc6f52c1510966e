#pragma once

#include <vector>

#include "bake/modelling/model.h"
#include "bake/props/prop_shape.h"

namespace modara::bake {

/// Where each copy of a shape goes in the list that holds it: its own "at", "turn" and "scale",
/// under its repeats and mirror. `seed` decides the "jitter".
std::vector<Mat4> Placements(const PropShape& shape, int seed);

/// Applies a shape's "taper", "wobble" and "bend" to its mesh, in the shape's own space.
void Deform(ModelMesh& mesh, const PropShape& shape, int seed);

}  // namespace modara::bake
