/*
 * Follows one finger from frame to frame and tells objects of hovering, presses, clicks and drags.
 * `Route` first refreshes the shared `event`, which the hooks receive, and then acts on the phase.
 * A finger that goes down enters before it presses, and one that lifts is released before it
 * exits.
 */
#include "engine/ui/input/pointer_router.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/listeners.h"

namespace modara {
namespace {

/// In canvas units: a finger that wanders less than this is still tapping.
constexpr float kDragDistance = 8;

}  // namespace

void PointerRouter::Route() {
  const std::optional<Touch> finger = Input::Finger();
  overUi = false;
  if (!finger) return;
  const std::vector<Ref<SceneObject>> hits = UiObjectsAt(finger->position);
  overUi = !hits.empty();
  event.position = finger->position;
  event.hit = overUi ? hits.front() : nullptr;

  if (!finger->IsDown()) {
    // A touch that is over for another reason than `Ended` still gets its up call, but no click.
    Release(finger->phase == TouchPhase::Ended);
    Hover(nullptr);
    return;
  }
  Hover(event.hit);
  if (finger->phase == TouchPhase::Began) {
    Press();
  } else {
    Drag();
  }
}

void PointerRouter::Press() {
  // Closes a press that never saw its end, so that each down call is matched by an up call before
  // the next one.
  Release(false);
  event.pressPosition = event.position;
  pressed = draggable = event.hit;
  while (draggable && ListenersOf<DragListener>(draggable).empty()) draggable = draggable->Parent();
  Tell(pressed, &PressListener::OnPointerDown, event);
}

void PointerRouter::Drag() {
  const Ref<Canvas> canvas = draggable ? draggable->GetInParents<Canvas>() : nullptr;
  if (!canvas) return;
  if (!dragging) {
    const float pixels = glm::distance(event.position, event.pressPosition);
    // The limit is in canvas units and the distance in pixels: at a scale factor of 2 the finger
    // must move 16 pixels.
    if (pixels < kDragDistance * canvas->ScaleFactor()) return;
    dragging = true;
    // A pressed object below the dragged one loses its press here. When they are the same object,
    // it stays pressed until `Release`.
    if (pressed != draggable) Tell(std::exchange(pressed, {}), &PressListener::OnPointerUp, event);
    Tell(draggable, &DragListener::OnDragBegin, event);
  }
  Tell(draggable, &DragListener::OnDrag, event);
}

void PointerRouter::Release(bool mayClick) {
  // The state is emptied before any hook runs, so a hook does not find a press that is already
  // ending.
  const Ref<SceneObject> released = std::exchange(pressed, {});
  const Ref<SceneObject> dragged = std::exchange(draggable, {});
  Tell(released, &PressListener::OnPointerUp, event);
  if (std::exchange(dragging, false)) {
    Tell(dragged, &DragListener::OnDragEnd, event);
  } else if (mayClick && released == event.hit) {
    Tell(released, &PressListener::OnPointerClick, event);
  }
}

void PointerRouter::Hover(const Ref<SceneObject>& object) {
  if (object == hovered) return;
  Tell(std::exchange(hovered, object), &PressListener::OnPointerExit, event);
  Tell(hovered, &PressListener::OnPointerEnter, event);
}

}  // namespace modara
