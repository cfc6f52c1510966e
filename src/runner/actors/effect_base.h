#pragma once

#include <vector>

#include "runner/pools/pool_prefab_base.h"

namespace modara {

class ParticleEmitter;

/// A pooled particle effect. Each spawn puts it at the origin, unturned, at scale 1, for its
/// creator to place; `Play` starts every emitter below it.
class EffectBase : public ActivatablePoolPrefabBase {
 public:
  void OnInit(PrefabPoolManager& ppm) override;
  void OnSpawn(PrefabPoolManager& ppm) override;

  void Play();

 private:
  std::vector<Ref<ParticleEmitter>> m_particleSystem;
};

}  // namespace modara
