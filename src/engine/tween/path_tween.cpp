/*
 * Plays a route from content as a sequence of one step, whose callbacks pass progress on to the
 * bound handlers.
 */
#include "engine/tween/path_tween.h"

#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"

namespace modara {

void PathTween::Describe(Fields& fields) {
  fields.Required("points", points);
  fields.Required("seconds", seconds);
  fields.Optional("ease", ease);
  fields.Optional("playOnStart", playOnStart);
  fields.Optional("onPlay", onPlay);
  fields.Optional("onUpdate", onUpdate);
  fields.Optional("onComplete", onComplete);
}

void PathTween::OnStart() {
  if (playOnStart) Play();
}

void PathTween::Play() {
  if (travel.IsPlaying()) return;
  // A copy, converted afresh for each play because `TweenAlong` works in world space. A parent
  // that moves during the travel doesn't carry the route along.
  std::vector<Vec3> route = points;
  if (const Ref<SceneObject> parent = Object().Parent()) {
    for (Vec3& point : route) point = parent->LocalToWorld(point);
  }
  travel = Sequence(*this)
               .Then(TweenAlong(Object(), std::move(route), seconds, Facing::Ahead).Ease(ease))
               .OnUpdate([this] { onUpdate.Invoke(); })
               .OnComplete([this] { onComplete.Invoke(); });
  // Comes after `travel` is set, so a handler that calls `Play` again finds it under way.
  onPlay.Invoke();
}

}  // namespace modara
