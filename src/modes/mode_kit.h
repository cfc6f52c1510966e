#pragma once

#include "engine/base/math.h"

namespace modara {

/// What the mini-games share: their sounds for a right and a wrong move, and random turns.
struct ModeKit {
  /// One of the cheerful sounds, at random.
  static void PlayRight();
  /// One of the sounds for a miss, at random.
  static void PlayWrong();
  /// Every orientation equally likely.
  static Quat RandomRotation();
};

}  // namespace modara
