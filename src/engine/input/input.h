#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace modara {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The finger in one frame. Positions are pixels from the bottom left of the screen.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// How far it has moved since the last frame.
  Vec2 delta;

  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// `Back` is the phone's back key.
enum class Key { Back, Enter, Backspace, Delete, Left, Right };

/// The input of the current frame. There is one finger, and each frame sees one phase of it: a
/// press and a release that arrive together are spread over two frames, so neither is lost.
class Input {
 public:
  /// Nothing while no finger touches the screen.
  static const std::optional<Touch>& Finger();
  /// Where the finger is, or last was.
  static Vec2 PointerPosition();

  /// Whether the key went down in this frame, is down, or came up in this frame.
  static bool KeyPressed(Key key);
  static bool KeyHeld(Key key);
  static bool KeyReleased(Key key);
  /// The turn of the mouse wheel in this frame, in notches.
  static float Wheel();

  /// The UTF-8 text typed in this frame. It comes before this frame's keys.
  static const std::string& TypedText();
  /// A text field asks for text entry while it is being edited.
  static void SetTextEntry(bool wanted);
  static bool WantsTextEntry();

  /// While something outside the game covers the screen, the game gets no presses and no keys.
  static void SetBlocked(bool blocked);
  static bool IsBlocked();

  // What the window, or whatever stands in for it, reports. It shows from the next frame on.
  static void PushTouch(TouchPhase phase, Vec2 position);
  static void CancelTouch();
  static void PushKey(Key key, bool down);
  static void PushText(std::string_view text);
  static void PushWheel(float notches);

 private:
  friend class Engine;

  static void Reset();
  static void BeginFrame();
};

}  // namespace modara
