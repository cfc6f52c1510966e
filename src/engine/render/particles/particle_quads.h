#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/render/particles/particle_swarm.h"

namespace modara {

class View;

/// One quad in the world for each particle, as `view` should see it.
MeshData ParticleQuads(std::span<const Particle> particles, const ParticleRecipe& recipe,
                       const Mat4& emitterToWorld, const View& view);

}  // namespace modara
