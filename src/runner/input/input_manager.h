#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "foundation/util/mono_singleton.h"

namespace modara {

/// Turns the pointer and the back key into events: at most one kind in a frame.
class InputManager : public MonoSingleton<InputManager> {
 public:
  static constexpr float DOUBLE_CLICK_GAP = 0.35f;
  /// In pixels.
  static constexpr float DOUBLE_CLICK_DISTANCE = 20;
  static constexpr float DRAG_DISTANCE = 50;

  static void Init() { CreateInstance(); }

  /// While it is off it raises nothing, and the queries below answer as if nothing were touched.
  void SetEnable(bool enable) { SetEnabled(enable); }
  bool GetKeyDown(Key code) const { return IsEnabled() && Input::KeyPressed(code); }
  bool GetKey(Key code) const { return IsEnabled() && Input::KeyHeld(code); }
  bool GetKeyUp(Key code) const { return IsEnabled() && Input::KeyReleased(code); }
  std::vector<Touch> touchs() const;
  float mouseScrollWheelAxis() const { return IsEnabled() ? Input::Wheel() : 0; }
  Vec2 mousePosition();
  Vec2 GetMoveDelta() const { return Input::Finger() ? Input::Finger()->delta : Vec2(0); }

  Signal<> doubleClick, mouseDown, mouseUp, mouseHover, mouseDragStart, escapeClick;
  /// The movement since the last frame, and the direction of a quick swipe.
  Signal<Vec2> mouseDrag, mouseSlide;

 private:
  void OnFrame() override;
  void OnLateFrame() override { mPreMousePosition = mousePosition(); }
  void Press();
  void Hold();
  void Release();
  bool TakeDoubleClick();
  bool IsQuickDrag();

  Vec2 mClickPosition{0};
  double mPreClickTime = 0;
  Vec2 mPreMousePosition{0};
  bool mIsDraging = false;
};

}  // namespace modara
