/*
 * Builds tweens that read a transform at their beginning and write it as they go. Most pass
 * `TweenProgress` a function that runs when the tween is first shown, not when it is made; it
 * captures the starting value and returns the function that shows a fraction `t`. A tween that
 * waits in a sequence thus starts from where earlier steps left the object. The functions hold the
 * object by reference, which works because the object is also the owner: a timeline shows nothing
 * once its owner is gone.
 */
#include "engine/tween/object_tweens.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace modara {
namespace {

/// How far behind and ahead an object on a path looks for its heading, which rounds the corners.
constexpr float kHeadingReach = 0.4f;

/// A vector of the transform.
struct Part {
  // Both must work in the same space, since a start read through `get` is written back through
  // `set`.
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};

constexpr Part kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Part kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Part kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Part kEuler{&SceneObject::Euler, &SceneObject::SetEuler};
constexpr Part kLocalEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};

Tween Whole(SceneObject& object, Part part, Vec3 to, float seconds) {
  // `part` is captured by value, as the parameter is gone by the time the tween plays.
  return TweenProperty(
      object, [&object, part] { return (object.*part.get)(); },
      [&object, part](Vec3 value) { (object.*part.set)(value); }, to, seconds);
}

Tween OneAxis(SceneObject& object, Part part, Axis axis, float to, float seconds) {
  // The order of `Axis` matters: X, Y and Z become the indices 0, 1 and 2 of the vector.
  const int index = static_cast<int>(axis);
  const auto set = [&object, part, index](float value) {
    // Read afresh at each step, so that tweens of two different axes can run on one object without
    // undoing each other.
    Vec3 vector = (object.*part.get)();
    vector[index] = value;
    (object.*part.set)(vector);
  };
  return TweenProperty(
      object, [&object, part, index] { return (object.*part.get)()[index]; }, set, to, seconds);
}

Tween Jump(SceneObject& object, Part part, Vec3 to, float height, float seconds) {
  return TweenProgress(object, seconds, [=, &object]() -> ShowProgress {
    // The arc adds nothing at either end and the full height halfway: for a height of 2, `t` =
    // 0.25 adds 4 * 2 * 0.25 * 0.75 = 1.5, and `t` = 0.5 adds 2. An easing that overshoots takes
    // `t` past 1, where the term turns negative and the object dips below the line.
    return [=, &object, from = (object.*part.get)()](float t) {
      (object.*part.set)(glm::mix(from, to, t) + kUp * (4 * height * t * (1 - t)));
    };
  });
}

Tween EulerTurn(SceneObject& object, Part part, Vec3 to, float seconds) {
  return TweenProgress(object, seconds, [=, &object]() -> ShowProgress {
    const Vec3 from = (object.*part.get)();
    const Vec3 turn(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    // Counts back from `to`, so the last step sets exactly the angles asked for. From 350 to 10
    // degrees the turn is 20, and the angle runs from -10, which is the same as 350, up to 10.
    return [=, &object](float t) { (object.*part.set)(to - turn * (1 - t)); };
  });
}

// Reads the starting rotation when called, so callers must call it as the tween begins, not as it
// is made.
ShowProgress TurnTo(SceneObject& object, const Quat& to) {
  return [&object, from = object.Rotation(), to](float t) {
    object.SetRotation(glm::slerp(from, to, t));
  };
}

/// Straight lines through points, measured along their length.
class Polyline {
 public:
  Polyline(Vec3 start, const std::vector<Vec3>& rest) : points{start}, distances{0} {
    for (const Vec3& point : rest) {
      // Measures from the last point so far, so it must come before the new point is added.
      distances.push_back(distances.back() + glm::distance(points.back(), point));
      points.push_back(point);
    }
  }

  float Length() const { return distances.back(); }

  /// Beyond either end, that end.
  Vec3 At(float distance) const {
    // Finds the first point that lies farther than `distance`. With points at 0, 3 and 7, a
    // distance of 5 gives index 2, and the result lies (5 - 3) / (7 - 3) = half of the way from
    // the second point to the third. Repeated points share a distance and are passed over
    // together, so the two distances used below always differ.
    const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == 0) return points.front();
    if (next == points.size()) return points.back();
    return Lerp(points[next - 1], points[next],
                InverseLerp(distances[next - 1], distances[next], distance));
  }

 private:
  std::vector<Vec3> points;
  std::vector<float> distances;
};

}  // namespace

Tween TweenMove(SceneObject& object, Vec3 to, float seconds) {
  return Whole(object, kPosition, to, seconds);
}

Tween TweenLocalMove(SceneObject& object, Vec3 to, float seconds) {
  return Whole(object, kLocalPosition, to, seconds);
}

Tween TweenMove(SceneObject& object, Axis axis, float to, float seconds) {
  return OneAxis(object, kPosition, axis, to, seconds);
}

Tween TweenLocalMove(SceneObject& object, Axis axis, float to, float seconds) {
  return OneAxis(object, kLocalPosition, axis, to, seconds);
}

Tween TweenJump(SceneObject& object, Vec3 to, float height, float seconds) {
  return Jump(object, kPosition, to, height, seconds);
}

Tween TweenLocalJump(SceneObject& object, Vec3 to, float height, float seconds) {
  return Jump(object, kLocalPosition, to, height, seconds);
}

Tween TweenAlong(SceneObject& object, std::vector<Vec3> points, float seconds, Facing facing) {
  return TweenProgress(object, seconds, [=, &object]() -> ShowProgress {
    return [&object, facing, line = Polyline(object.Position(), points)](float t) {
      const float distance = line.Length() * t;
      object.SetPosition(line.At(distance));
      if (facing == Facing::Unchanged) return;
      // `At` stops at the ends, so near them the reach is shorter on one side. Before a corner the
      // far sample is already round it, and so the turn begins early.
      const Vec3 heading = line.At(distance + kHeadingReach) - line.At(distance - kHeadingReach);
      // Without its height the heading keeps the object upright on a slope. A heading straight up
      // or down leaves nothing level, and the rotation stays as it was.
      const Vec3 level = Normalized(Vec3(heading.x, 0, heading.z));
      if (level != Vec3(0)) object.SetRotation(LookRotation(level));
    };
  });
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
  return Whole(object, kScale, to, seconds);
}

Tween TweenScale(SceneObject& object, float to, float seconds) {
  return Whole(object, kScale, Vec3(to), seconds);
}

Tween TweenScale(SceneObject& object, Axis axis, float to, float seconds) {
  return OneAxis(object, kScale, axis, to, seconds);
}

Tween TweenRotate(SceneObject& object, Vec3 toEuler, float seconds) {
  return EulerTurn(object, kEuler, toEuler, seconds);
}

Tween TweenLocalRotate(SceneObject& object, Vec3 toEuler, float seconds) {
  return EulerTurn(object, kLocalEuler, toEuler, seconds);
}

Tween TweenRotate(SceneObject& object, const Quat& to, float seconds) {
  return TweenProgress(object, seconds, [&object, to] { return TurnTo(object, to); });
}

Tween TweenLookAt(SceneObject& object, Vec3 point, float seconds) {
  return TweenProgress(object, seconds, [&object, point] {
    const Vec3 direction = Normalized(point - object.Position());
    // With no function to show, the tween still takes its time and completes.
    return direction == Vec3(0) ? nullptr : TurnTo(object, LookRotation(direction));
  });
}

Tween TweenSpin(SceneObject& object, Vec3 degrees, float seconds) {
  return TweenProgress(object, seconds, [&object, degrees]() -> ShowProgress {
    return [&object, degrees, from = object.Rotation()](float t) {
      // The added turn stands on the left, which makes it one about the world's axes. Scaling the
      // angles before the conversion keeps whole turns: 720 degrees is at 180 when `t` is 0.25,
      // where a blend of two rotations would not move.
      object.SetRotation(FromEuler(degrees * t) * from);
    };
  });
}

Tween TweenLocalSpin(SceneObject& object, Vec3 degrees, float seconds) {
  return TweenProgress(object, seconds, [&object, degrees]() -> ShowProgress {
    return [&object, degrees, from = object.LocalRotation()](float t) {
      // On the right, the turn is about the object's own axes.
      object.SetLocalRotation(from * FromEuler(degrees * t));
    };
  });
}

Tween TweenSpinFrom(SceneObject& object, Vec3 degrees, float seconds) {
  return TweenProgress(object, seconds, [&object, degrees]() -> ShowProgress {
    return [&object, degrees, to = object.Rotation()](float t) {
      // The turn shrinks to nothing, so the first step jumps to the turned pose and the last
      // restores `to`.
      object.SetRotation(FromEuler(degrees * (1 - t)) * to);
    };
  });
}

}  // namespace modara
