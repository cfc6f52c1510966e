/*
 * Walks a canvas's objects depth first, parent before children, and works out what each inherits.
 * `HeritageOf` gathers transform, tint and touch state from the top canvas down to the starting
 * object; `Walk` then extends a copy for each child. The clip starts empty at the canvas itself,
 * which is how an inner one escapes outer masks.
 */
#include "engine/ui/canvas_walk.h"

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/mask.h"

namespace modara {
namespace {

template <class T>
const T* Enabled(const SceneObject& object) {
  const Ref<T> component = object.Get<T>();
  return component && component->IsEnabled() ? component.Get() : nullptr;
}

/// What an object hands down to its children.
struct Heritage {
  Mat4 toCanvas{1};
  /// Applied after `toCanvas`.
  Placement pressEffect;
  Color tint;
  bool gray = false;
  bool blocksTouches = true;

  void Move(const SceneObject& object) {
    const Pose& pose = object.LocalPose();
    toCanvas *= Compose(pose.position, pose.rotation, pose.scale);
  }

  void Dress(const SceneObject& object) {
    if (const auto* group = Enabled<CanvasGroup>(object)) {
      tint.a *= Clamp01(group->Alpha());
      blocksTouches = blocksTouches && group->BlocksTouches();
    }
    if (const auto* control = Enabled<Control>(object)) {
      const ControlLook look = control->Look();
      tint = tint * look.tint;
      gray = gray || look.gray;
      // Scales about the control's centre, then drops it. With centre (100, 50), scale 0.9 and
      // drop 3 the shift is (10, 2), so the centre lands on (100, 47). The control's own effect
      // comes before those from above.
      const Vec2 center = Placement::Flatten(toCanvas)(control->GetRect().Area().Center());
      const Vec2 shift = center * (1 - look.scale) - Vec2(0, look.drop);
      pressEffect = Placement{{look.scale, 0}, {0, look.scale}, shift}.Then(pressEffect);
    }
  }
};

Heritage HeritageOf(const SceneObject& object, const SceneObject& top) {
  Heritage heritage;
  if (&object != &top) {
    heritage = HeritageOf(*object.Parent(), top);
    heritage.Move(object);
  }
  // `Dress` needs this object's own pose in `toCanvas`, so it follows `Move`.
  heritage.Dress(object);
  return heritage;
}

void Walk(SceneObject& object, const Heritage& own, const UiClip& clip,
          const std::function<bool(const CanvasNode&)>& visit) {
  const Placement resting = Placement::Flatten(own.toCanvas);
  const Placement placement = resting.Then(own.pressEffect);
  if (placement.IsCollapsed()) return;
  if (!visit({object, placement, resting, clip, own.tint, own.gray, own.blocksTouches})) return;
  if (object.ChildCount() == 0) return;

  std::optional<UiClip> narrowed;
  // A mask clips the children, not its own object, which was visited with the outer clip.
  // `narrowed` lives in this stack frame, so a visitor must not keep `CanvasNode::clip`.
  if (const auto* mask = Enabled<Mask>(object)) narrowed = mask->Narrowed(clip, placement);
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    if (!child.IsActiveSelf() || child.Get<Canvas>()) continue;
    Heritage heritage = own;
    heritage.Move(child);
    heritage.Dress(child);
    Walk(child, heritage, narrowed ? *narrowed : clip, visit);
  }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<bool(const CanvasNode&)>& visit) {
  Walk(canvas.Object(), HeritageOf(canvas.Object(), canvas.Top().Object()), {}, visit);
}

}  // namespace modara
