/*
 * Drives a ParticleSwarm from scene content: Describe fills the recipe and the material, Play
 * starts the swarm, and OnLateFrame advances it by the frame's time. AddDraws turns the living
 * particles into fresh quads and queues them as one mesh. The swarm reads the recipe by reference,
 * so later changes to it take effect without a restart.
 */
#include "engine/render/particles/particle_emitter.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/render/draw_queue.h"
#include "engine/render/particles/particle_quads.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace modara {
namespace {

constexpr float kWarmUpStep = 0.05f;

}  // namespace

// The swarm keeps a reference to `recipe`, which is declared before it and so is destroyed after
// it.
ParticleEmitter::ParticleEmitter() : swarm(recipe, Random::Branch()) {}

void ParticleEmitter::Describe(Fields& fields) {
  Visual::Describe(fields);
  fields.Optional("texture", material.texture);
  fields.Optional("blend", material.blend);
  fields.Optional("autoPlay", autoPlay);
  fields.Optional("unscaled", unscaled);
  fields.Optional("warmUp", warmUp);
  fields.Optional("delay", recipe.delay);
  fields.Optional("duration", recipe.duration);
  fields.Optional("loop", recipe.loop);
  fields.Optional("burst", recipe.burst);
  fields.Optional("rate", recipe.rate);
  fields.Optional("shape", recipe.shape);
  fields.Optional("extent", recipe.extent);
  fields.Optional("direction", recipe.direction);
  fields.Optional("spread", recipe.spread);
  fields.Optional("radial", recipe.radial);
  fields.Optional("inWorld", recipe.inWorld);
  fields.Optional("life", recipe.life);
  fields.Optional("speed", recipe.speed);
  fields.Optional("gravity", recipe.gravity);
  fields.Optional("drag", recipe.drag);
  fields.Optional("size", recipe.size);
  fields.Optional("aspect", recipe.aspect);
  fields.Optional("angle", recipe.angle);
  fields.Optional("spin", recipe.spin);
  fields.Optional("flutter", recipe.flutter);
  fields.Optional("facing", recipe.facing);
  fields.Optional("cells", recipe.cells);
  fields.Optional("colors", recipe.colors);
  fields.Optional("sizeOverLife", recipe.sizeOverLife);
  fields.Optional("colorOverLife", recipe.colorOverLife);
}

// A call while inactive does nothing and isn't remembered. The warm-up is only noted here;
// OnLateFrame spends it.
void ParticleEmitter::Play() {
  if (!IsActiveAndEnabled() || swarm.IsEmitting()) return;
  swarm.Start();
  owedSeconds = warmUp;
}

void ParticleEmitter::OnEnable() {
  Visual::OnEnable();
  if (autoPlay) Play();
}

// StopEmitting alone would leave the living particles in place, hence the Clear.
void ParticleEmitter::OnDisable() {
  Visual::OnDisable();
  swarm.StopEmitting();
  swarm.Clear();
}

void ParticleEmitter::OnLateFrame() {
  if (!IsPlaying()) return;
  const Mat4& toWorld = Object().WorldMatrix();
  // Small steps spread out the births, since everything born in one Advance starts at age 0. A
  // warm-up of 0.12 runs as 0.05, 0.05 and 0.02. The recipe's delay uses it up first: a warm-up of
  // 2 with a delay of 0.5 leaves 1.5 seconds of emission.
  while (owedSeconds > 0) {
    const float step = std::min(owedSeconds, kWarmUpStep);
    swarm.Advance(step, toWorld);
    owedSeconds -= step;
  }
  swarm.Advance(unscaled ? Time::UnscaledDelta() : Time::Delta(), toWorld);
}

void ParticleEmitter::AddDraws(DrawQueue& queue) {
  const MeshData quads =
      ParticleQuads(swarm.Particles(), recipe, Object().WorldMatrix(), queue.View());
  if (quads.indices.empty()) return;
  geometry.SetVertices(quads.vertices.data(), quads.vertices.size());
  geometry.SetIndices(quads.indices);
  // The quads are in world space already, so no matrix is passed. The queue gets pointers to
  // `geometry` and `material`, which have to stay alive until it has drawn.
  queue.AddMesh({&geometry, 0, quads.indices.size(), &material}, SortingOrder(),
                Object().Position(), 0);
}

}  // namespace modara
