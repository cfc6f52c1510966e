/*
 * Plays the enabled `Animated` components once a frame. Enabling one lists it, and the sweep at
 * the end of `Run` drops those that are gone or inactive. The `listed` flag keeps one that is
 * switched off and on between sweeps from being played twice.
 */
#include "engine/animation/animated.h"

#include <utility>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/time.h"
#include "engine/core/system.h"

namespace modara {

class AnimationSystem final : public System {
 public:
  void Add(Animated& component) {
    if (!std::exchange(component.listed, true)) components.emplace_back(component);
  }

  void Run(Phase phase) override {
    if (phase != Phase::Animation) return;
    // By index, since an event may switch on another, which then shows in this very frame.
    for (size_t i = 0; i < components.size(); ++i) {
      // A pointer to the component, not a reference into the vector, which may reallocate when
      // `Animate` enables another.
      Animated* component = components[i].Get();
      if (!component || !component->IsActiveAndEnabled()) continue;
      // A component that throws is disabled, so the sweep below drops it.
      if (!Guarded([&] { component->Animate(Time::Delta()); })) component->SetEnabled(false);
    }
    std::erase_if(components, [](const Ref<Animated>& component) {
      // Cleared for those that leave, or `Add` would ignore them when they are enabled again.
      if (component) component->listed = component->IsActiveAndEnabled();
      return !component || !component->listed;
    });
  }

 private:
  std::vector<Ref<Animated>> components;
};

void Animated::OnEnable() { Systems::Get<AnimationSystem>().Add(*this); }

}  // namespace modara
