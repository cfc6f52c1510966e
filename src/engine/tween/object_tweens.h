#pragma once

#include <vector>

#include "engine/tween/tween.h"

// Tweens of an object's transform. The object owns them, so `StopTweens(object)` ends them.

namespace modara {

class SceneObject;

enum class Axis { X, Y, Z };

Tween TweenMove(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalMove(SceneObject& object, Vec3 to, float seconds);
/// Changes one coordinate, and leaves the others to whatever else moves the object.
Tween TweenMove(SceneObject& object, Axis axis, float to, float seconds);
Tween TweenLocalMove(SceneObject& object, Axis axis, float to, float seconds);

/// Moves in one arc that rises `height` above the straight line.
Tween TweenJump(SceneObject& object, Vec3 to, float height, float seconds);
Tween TweenLocalJump(SceneObject& object, Vec3 to, float height, float seconds);

/// Whether an object keeps its rotation on a path, or turns smoothly to face along it.
enum class Facing { Unchanged, Ahead };

/// Moves in straight lines from where the object is through each of `points`, in world space. The
/// easing applies to the whole distance, so `Ease::Linear` gives a constant speed.
Tween TweenAlong(SceneObject& object, std::vector<Vec3> points, float seconds,
                 Facing facing = Facing::Unchanged);

Tween TweenScale(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, float to, float seconds);
Tween TweenScale(SceneObject& object, Axis axis, float to, float seconds);

/// Turns each Euler angle the short way round.
Tween TweenRotate(SceneObject& object, Vec3 toEuler, float seconds);
Tween TweenLocalRotate(SceneObject& object, Vec3 toEuler, float seconds);
/// Turns about one axis, the short way round.
Tween TweenRotate(SceneObject& object, const Quat& to, float seconds);

/// Turns +z towards a point, as seen from where the object is when the tween begins. An object
/// that is at the point stays as it is.
Tween TweenLookAt(SceneObject& object, Vec3 point, float seconds);

/// Adds Euler angles of any size to the rotation: about the world's axes, or the object's own.
Tween TweenSpin(SceneObject& object, Vec3 degrees, float seconds);
Tween TweenLocalSpin(SceneObject& object, Vec3 degrees, float seconds);
/// Starts turned by `degrees` about the world's axes, and spins back to the rotation that it had.
Tween TweenSpinFrom(SceneObject& object, Vec3 degrees, float seconds);

}  // namespace modara
