/*
 * Finds what the UI has under a pixel. Each canvas turns the pixel into a point of its own plane
 * and is walked node by node, and `StopsTouch` decides whether a node is hit. Hits are gathered
 * from back to front and reversed at the end.
 */
#include "engine/ui/input/pointer.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/input/listeners.h"
#include "engine/ui/ui_system.h"

namespace modara {
namespace {

bool StopsTouch(const CanvasNode& node, Vec2 point) {
  auto listeners = ListenersOf<PointerListener>(node.object);
  // A disabled control is still on the screen, so what lies under it must not get the touch.
  if (const Ref<Control> control = node.object.Get<Control>()) listeners.emplace_back(control);
  if (listeners.empty() || !node.clip.Contains(point)) return false;
  const Rect area = UiRect::Of(node.object).Area();
  // The clip is tested in canvas space, but the touch area is a rectangle in the object's own
  // space, so the point is taken back through the placement. This keeps the test exact for turned
  // objects.
  const Vec2 local = node.restingPlacement.Undo(point);
  return std::ranges::any_of(listeners, [&](const Ref<PointerListener>& listener) {
    return listener->TouchArea(area).Contains(local);
  });
}

}  // namespace

std::vector<Ref<SceneObject>> UiObjectsAt(Vec2 pixel) {
  std::vector<Ref<SceneObject>> hits;
  for (const Ref<Canvas>& canvas : Systems::Get<UiSystem>().CanvasesInOrder()) {
    const std::optional<Vec2> point = canvas->Top().GetRect().ScreenToLocal(pixel);
    if (!point) continue;
    WalkCanvas(*canvas, [&](const CanvasNode& node) {
      if (node.blocksTouches && StopsTouch(node, *point)) hits.emplace_back(node.object);
      return node.blocksTouches;
    });
  }
  std::ranges::reverse(hits);
  return hits;
}

bool IsFingerOverUi() { return Systems::Get<UiSystem>().Router().IsOverUi(); }

void SendClick(SceneObject& object, const PointerEvent& event) {
  Tell(object, &PressListener::OnPointerClick, event);
}

}  // namespace modara
