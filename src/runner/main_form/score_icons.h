#pragma once

#include "engine/base/math.h"

namespace modara {

class SceneObject;

/// Throws `score` smile icons over the floating form: each hops out of the world point
/// `defaultTrans`, flies to `defaultTarget` and goes back to its pool.
void ShowAddScoreText(int score, Vec3 defaultTrans, const SceneObject& defaultTarget);

}  // namespace modara
