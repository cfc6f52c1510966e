/*
 * Scales each particle emitter below the object by one factor taken from the screen's shape,
 * starting from remembered original scales.
 */
#include "foundation/ui/sorting/ui_particle_scale.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/scene_object.h"

namespace modara {

void UIParticleScale::OnChildrenChanged() {
  if (IsActiveAndEnabled()) Refresh();
}

void UIParticleScale::Refresh() {
  std::erase_if(m_ScaleData, [](const ScaleData& data) { return !data.transform; });
  for (const auto& emitter : Object().GetAllInChildren<ParticleEmitter>(Inactive::Include)) {
    const Ref<SceneObject> object = emitter->Object();
    const auto isIt = [&](const ScaleData& data) { return data.transform == object; };
    // Recording an object again would take its already shrunken scale for the original.
    if (std::none_of(m_ScaleData.begin(), m_ScaleData.end(), isIt)) {
      m_ScaleData.push_back({object, object->LocalScale()});
    }
  }
  const Vec2 screen = Engine::Current().ScreenSize();
  // The design's ratio is 750 / 1624, about 0.462. A 1080 x 2400 screen has 0.45 and gives about
  // 0.97; 1080 x 1920 would give 1.22 and is capped at 1.
  const float factor = std::min(screen.x / screen.y / (DESIGN_WIDTH / DESIGN_HEIGHT), 1.f);
  for (const auto& [transform, beginScale] : m_ScaleData) {
    transform->SetLocalScale(beginScale * factor);
  }
}

}  // namespace modara
