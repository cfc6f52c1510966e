#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particles/particle_swarm.h"
#include "engine/render/visual.h"

namespace modara {

/// Gives off small pictures that move, turn and fade as its content says. Being disabled stops it
/// and removes them.
class ParticleEmitter : public Visual {
 public:
  ParticleEmitter();

  void Describe(Fields& fields) override;

  /// Starts to emit, unless it is emitting already or is not active.
  void Play();
  /// Emits no more; the living particles go on.
  void Stop() { swarm.StopEmitting(); }
  /// True while it emits or any particle lives.
  bool IsPlaying() const { return swarm.IsEmitting() || ParticleCount() > 0; }
  size_t ParticleCount() const { return swarm.Particles().size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void AddDraws(DrawQueue& queue) override;

 private:
  void OnLateFrame() override;

  ParticleRecipe recipe;
  bool autoPlay = true;
  bool unscaled = false;
  float warmUp = 0;
  Material material{.shading = Shading::Unlit,
                    .textureMode = TextureMode::Multiply,
                    .clamp = true,
                    .blend = Blend::Alpha};
  ParticleSwarm swarm;
  /// The warm-up waits for the frame's end, since a spawner places an effect after enabling it.
  float owedSeconds = 0;
  GeometryBuffer geometry = MeshVertex::NewBuffer();
};

}  // namespace modara
