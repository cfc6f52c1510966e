/*
 * Collects the emitters of a pooled effect once, in OnInit, and starts them together in Play.
 */
#include "runner/actors/effect_base.h"

#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/scene_object.h"

namespace modara {

void EffectBase::OnInit(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnInit(ppm);
  m_particleSystem = Object().GetAllInChildren<ParticleEmitter>(Inactive::Include);
}

void EffectBase::OnSpawn(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnSpawn(ppm);
  // The object still has the placement of its last use, so a creator must place it after the
  // spawn.
  Object().SetPosition(Vec3(0));
  Object().SetLocalScale(Vec3(1));
  Object().SetRotation(kNoRotation);
}

void EffectBase::Play() {
  for (const Ref<ParticleEmitter>& emitter : m_particleSystem) {
    if (emitter) emitter->Play();
  }
}

}  // namespace modara
