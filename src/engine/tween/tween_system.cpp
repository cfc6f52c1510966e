/*
 * Advances the tweens it holds in each tween phase and drops those that have ended. A taken tween
 * leaves a null slot, which the loops step over until `Run` erases it.
 */
#include "engine/tween/tween_system.h"

#include "engine/base/error.h"
#include "engine/base/time.h"

namespace modara {

Timeline& TweenSystem::Add(std::unique_ptr<Timeline> timeline) {
  return *timelines.emplace_back(std::move(timeline));
}

std::unique_ptr<Timeline> TweenSystem::Take(const Timeline& timeline) {
  for (auto held = timelines.rbegin(); held != timelines.rend(); ++held) {
    if (held->get() == &timeline) return std::move(*held);
  }
  throw Error("a tween can be a step of only one sequence");
}

void TweenSystem::StopOwnedBy(const Tracked& owner) {
  for (const auto& timeline : timelines) {
    if (timeline) timeline->StopOwnedBy(owner.Life());
  }
}

void TweenSystem::Run(Phase phase) {
  if (phase != Phase::Tweens) return;
  // Callbacks may grow the vector and so move its storage. The loop therefore goes by index and
  // stops at the old count.
  const size_t count = timelines.size();
  for (size_t i = 0; i < count; ++i) {
    Timeline* timeline = timelines[i].get();
    if (!timeline) continue;
    const float seconds = timeline->options.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (seconds > 0) timeline->Advance(seconds);
  }
  std::erase_if(timelines,
                [](const auto& timeline) { return !timeline || !timeline->IsPlaying(); });
}

}  // namespace modara
