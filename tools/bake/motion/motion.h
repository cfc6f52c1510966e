#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/motion/gait.h"
#include "bake/motion/posture.h"

namespace modara::bake {

/// One clip of a figure: a held pose, which breathes, or poses at key times, with or without a gait
/// laid over them.
struct Motion {
  struct Key {
    float time = 0;
    Pose pose;
  };

  struct Event {
    float time = 0;
    std::string call;
  };

  std::string name;
  float seconds = 0;
  bool loop = true;
  /// At least one; the first is at time 0, and the times rise.
  std::vector<Key> keys;
  std::optional<Gait> gait;
  std::vector<Event> events;

  /// The figure at `time`. The curves between keys are smooth and never overshoot, so whatever two
  /// keys have in common stays still between them.
  Posture At(const Skeleton& skeleton, float time) const;

  /// Into how many equal steps to cut it so that straight lines between them will do.
  int StepCount() const;
};

}  // namespace modara::bake
