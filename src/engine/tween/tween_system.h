#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/tween/timeline.h"

namespace modara {

/// Owns and plays the tweens that are no step of a sequence, in the order of their making. One that
/// a tween's callback makes begins in the next frame.
class TweenSystem final : public System {
 public:
  Timeline& Add(std::unique_ptr<Timeline> timeline);
  /// Hands a tween over to a sequence. Throws when one has it already.
  std::unique_ptr<Timeline> Take(const Timeline& timeline);
  void StopOwnedBy(const Tracked& owner);

  void Run(Phase phase) override;

 private:
  /// Null where one was taken.
  std::vector<std::unique_ptr<Timeline>> timelines;
};

}  // namespace modara
