#pragma once

#include "engine/ui/input/pointer.h"

namespace modara {

/// Turns the finger's phases into the calls that `PressListener` and `DragListener` describe.
class PointerRouter {
 public:
  /// Once a frame.
  void Route();

  bool IsOverUi() const { return overUi; }

 private:
  void Press();
  void Drag();
  void Release(bool mayClick);
  void Hover(const Ref<SceneObject>& object);

  PointerEvent event;
  Ref<SceneObject> hovered;
  Ref<SceneObject> pressed;
  /// Would get the drag, once the finger has moved far enough.
  Ref<SceneObject> draggable;
  bool dragging = false;
  bool overUi = false;
};

}  // namespace modara
