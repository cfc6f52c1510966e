#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace modara {

class SceneObject;

/// The finger, as a listener sees it. `UiRect::ScreenToLocal` turns its pixels into canvas units.
struct PointerEvent {
  /// Pixels from the bottom left of the screen.
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The frontmost object under the finger; null when there is none.
  Ref<SceneObject> hit;
};

/// What the two kinds of listener share. An object stops touches, within its rectangle, when
/// it has a control or another enabled listener; pictures and labels alone let them pass.
class PointerListener {
 public:
  /// Where the object takes touches, given its rectangle.
  virtual Rect TouchArea(const Rect& area) const { return area; }
  /// Whether a touch would do anything now.
  virtual bool Responds() const { return true; }
  /// The handler that content has bound to it, if any.
  virtual std::string BoundHandler() const { return {}; }

 protected:
  ~PointerListener() = default;
};

/// Mixed into a component that wants the presses on its object. Every listener of the object is
/// told.
class PressListener : public virtual PointerListener {
 public:
  /// A finger that is down has come onto the object, or has left it or lifted.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press is over: the finger has lifted, wherever it is, or a drag above has taken it.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the finger lifted on the object that it pressed without dragging.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressListener() = default;
};

/// Mixed into a component that wants drags. A drag goes to the nearest object, at or above the
/// pressed one, that has such a listener.
class DragListener : public virtual PointerListener {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  /// In every frame of the drag, whether or not the finger has moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

/// The objects that stop a touch at a pixel, frontmost first.
std::vector<Ref<SceneObject>> UiObjectsAt(Vec2 pixel);

/// Whether the UI was under the finger when this frame's touch was handed out. So it stays true in
/// the frame of a press that closes what it hit. False while no finger touches the screen.
bool IsFingerOverUi();

/// Tells the enabled listeners of that object alone of a click.
void SendClick(SceneObject& object, const PointerEvent& event);

}  // namespace modara
