#pragma once

namespace modara {

/// The animation states of an actor, as her controllers read "MotionType".
enum class PlayerMotion {
  idle = 0,
  walk = 1,
  depressed = 2,
  pose = 3,
  hateRight = 4,
  hateLeft = 5,
  defeated = 6,
  zuhePose = 7,
  sadStand = 8,
  sadWalkEnd = 9,
  sadWalk = 10,
  plot = 11,
  singlePlankBridge = 12,
  dannce = 13,
};

}  // namespace modara
