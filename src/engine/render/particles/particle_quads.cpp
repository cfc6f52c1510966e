/*
 * Builds four corners and two triangles in world space for each particle that the view may see.
 * Size and colour are the particle's own times the recipe's curves, read at the share of its life
 * that has passed. AxesOf picks the plane in which a quad lies and turns it there.
 */
#include "engine/render/particles/particle_quads.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view.h"

namespace modara {
namespace {

/// Reads a curve whose keys are spread evenly from 0 to 1.
template <class T>
T Along(const std::vector<T>& keys, float t, T withNoKeys) {
  // Three keys at t 0.25 give place 0.5, halfway from key 0 to key 1. At t 1 the place is the last
  // key itself, so the next one is capped to stay inside the vector.
  if (keys.empty()) return withNoKeys;
  const float place = Clamp01(t) * (keys.size() - 1);
  const size_t key = static_cast<size_t>(place);
  return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - key);
}

struct Axes {
  Vec3 right;
  Vec3 up;
};

Axes AxesOf(const Particle& particle, ParticleFacing facing, const Mat4& toWorld,
            const View& view) {
  float radians = Radians(particle.angle);
  if (facing == ParticleFacing::Motion) {
    const Vec3 velocity = Mat3(toWorld) * particle.velocity;
    // This angle lays `up` along the motion as the view sees it: moving straight right gives
    // atan2(-1, 0), or -90 degrees, which turns `up` into view.right. The particle's own angle is
    // not used.
    radians = std::atan2(-glm::dot(velocity, view.right), glm::dot(velocity, view.up));
  }
  const Axes plane =
      facing == ParticleFacing::Ground ? Axes{kRight, kForward} : Axes{view.right, view.up};
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  return {plane.right * cosine + plane.up * sine, plane.up * cosine - plane.right * sine};
}

}  // namespace

MeshData ParticleQuads(std::span<const Particle> particles, const ParticleRecipe& recipe,
                       const Mat4& emitterToWorld, const View& view) {
  // Particles of an inWorld recipe got the emitter's matrix and scale at birth, so these must not
  // be applied again.
  const Mat4 toWorld = recipe.inWorld ? Mat4(1) : emitterToWorld;
  const float scale = UniformScaleOf(toWorld);
  const int columns = std::max(static_cast<int>(recipe.cells.x), 1);
  MeshData quads;
  quads.vertices.reserve(particles.size() * 4);
  quads.indices.reserve(particles.size() * 6);
  for (const Particle& particle : particles) {
    const float t = particle.age / particle.life;
    const float height = particle.size * scale * Along(recipe.sizeOverLife, t, 1.0f);
    // The cosine narrows the quad and turns negative past 90 degrees, which mirrors it; hence the
    // absolute values in the test below.
    const float width = height * recipe.aspect * std::cos(Radians(particle.flutter * particle.age));
    const Vec3 center(toWorld * Vec4(particle.position, 1));
    if (!view.SeesSphere(center, std::abs(height) + std::abs(width))) continue;

    const Axes axes = AxesOf(particle, recipe.facing, toWorld, view);
    const Color32 color = ToColor32(particle.color * Along(recipe.colorOverLife, t, kWhite));
    // Cells are counted row by row: with 4 columns, cell 6 is column 2 of row 1.
    const Vec2 cell(particle.cell % columns, particle.cell / columns);
    // The indices go first, while the vertex count is still the number of this quad's first
    // corner.
    for (uint32_t corner : {0, 1, 2, 0, 2, 3})
      quads.indices.push_back(quads.vertices.size() + corner);
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      quads.vertices.push_back({.position = center + axes.right * (uv.x - 0.5f) * width +
                                            axes.up * (0.5f - uv.y) * height,
                                .uv = (cell + uv) / recipe.cells,
                                .color = color});
    }
  }
  return quads;
}

}  // namespace modara
