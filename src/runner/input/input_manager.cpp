/*
 * The finger's phase picks press, hold or release in each frame; the back key is looked at only
 * when there is no finger. A press stores its time and place, and hold and release compare the
 * pointer with them to tell a quick drag from a resting finger.
 */
#include "runner/input/input_manager.h"

#include "engine/base/time.h"
#include "engine/ui/input/pointer.h"

namespace modara {

std::vector<Touch> InputManager::touchs() const {
  if (!IsEnabled() || !Input::Finger()) return {};
  return {*Input::Finger()};
}

Vec2 InputManager::mousePosition() {
  if (IsEnabled()) return Input::PointerPosition();
  mClickPosition = Vec2(0);
  return Vec2(0);
}

void InputManager::OnFrame() {
  const std::optional<Touch>& touch = Input::Finger();
  if (!touch) {
    if (GetKeyDown(Key::Back)) escapeClick.Emit();
  } else if (touch->phase == TouchPhase::Began) {
    Press();
  } else if (touch->IsDown()) {
    Hold();
  } else {
    Release();
  }
}

void InputManager::Press() {
  mIsDraging = false;
  if (TakeDoubleClick()) {
    doubleClick.Emit();
  } else if (!IsFingerOverUi()) {
    mouseDown.Emit();
  }
}

void InputManager::Hold() {
  if (mIsDraging) {
    mouseDrag.Emit(mousePosition() - mPreMousePosition);
  } else if (IsQuickDrag()) {
    mIsDraging = true;
    mouseDragStart.Emit();
  }
  mouseHover.Emit();
}

void InputManager::Release() {
  mIsDraging = false;
  if (IsQuickDrag()) mouseSlide.Emit(Normalized(mousePosition() - mClickPosition));
  mouseUp.Emit();
}

bool InputManager::TakeDoubleClick() {
  // Must run before the two values are overwritten below. Presses 0.2 s and 15 pixels apart are a
  // double click; at 25 pixels they are two single ones.
  const bool isDouble = Time::Real() - mPreClickTime < DOUBLE_CLICK_GAP &&
                        glm::distance(mousePosition(), mClickPosition) < DOUBLE_CLICK_DISTANCE;
  // After a double click, a third press starts afresh.
  mPreClickTime = isDouble ? 0 : Time::Real();
  mClickPosition = mousePosition();
  return isDouble;
}

// The time runs from the press: 60 pixels after 0.2 s is quick, after 0.5 s it isn't. `Hold` needs
// this only to start a drag, which then goes on at any speed.
bool InputManager::IsQuickDrag() {
  return glm::distance(mousePosition(), mClickPosition) > DRAG_DISTANCE &&
         Time::Real() - mPreClickTime < DOUBLE_CLICK_GAP;
}

}  // namespace modara
