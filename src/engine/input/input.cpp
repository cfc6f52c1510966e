/*
 * Gathers what the window reports between frames and shows it to the game one frame at a time.
 * Touches wait in a queue from which `BeginFrame` takes at most one, while keys, text and wheel
 * turns add up in `nextKeyboard` and are handed over together. All of it lives in `state`, which
 * has no lock, so reports and reads belong on one thread.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>

namespace modara {
namespace {

unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }

struct KeyboardFrame {
  unsigned pressed = 0, released = 0;
  float wheel = 0;
  std::string text;
};

struct InputState {
  std::deque<Touch> touchQueue;
  /// Whether the finger is down once the whole queue has been shown.
  bool downAfterQueue = false;
  std::optional<Touch> finger;
  Vec2 pointer;

  KeyboardFrame keyboard, nextKeyboard;
  unsigned heldKeys = 0;

  bool textEntry = false;
  bool blocked = false;
};

InputState state;

std::optional<Touch> NextTouch() {
  if (state.touchQueue.empty()) {
    // With nothing queued, a finger that is down rests where it was; one that ended or was
    // canceled in the last frame is gone.
    if (!state.finger || !state.finger->IsDown()) return std::nullopt;
    return Touch{TouchPhase::Stationary, state.pointer};
  }
  Touch touch = state.touchQueue.front();
  state.touchQueue.pop_front();
  // A cancel may have been queued with a position older than the moves ahead of it, so it takes
  // the last one shown and its delta is zero.
  if (touch.phase == TouchPhase::Canceled) touch.position = state.pointer;
  if (touch.phase != TouchPhase::Began) touch.delta = touch.position - state.pointer;
  if (touch.phase == TouchPhase::Moved && touch.delta == Vec2(0)) {
    touch.phase = TouchPhase::Stationary;
  }
  return touch;
}

}  // namespace

const std::optional<Touch>& Input::Finger() { return state.finger; }
Vec2 Input::PointerPosition() { return state.pointer; }

bool Input::KeyPressed(Key key) { return (state.keyboard.pressed & Bit(key)) != 0; }
// A key pressed and released between two frames has already left `heldKeys`; `pressed` makes it
// count as held for one frame.
bool Input::KeyHeld(Key key) { return ((state.heldKeys | state.keyboard.pressed) & Bit(key)) != 0; }
bool Input::KeyReleased(Key key) { return (state.keyboard.released & Bit(key)) != 0; }
float Input::Wheel() { return state.keyboard.wheel; }

const std::string& Input::TypedText() { return state.keyboard.text; }
void Input::SetTextEntry(bool wanted) { state.textEntry = wanted; }
bool Input::WantsTextEntry() { return state.textEntry; }

void Input::SetBlocked(bool blocked) {
  // Must come before the flag is set, since `PushTouch` drops everything while blocked.
  if (blocked) CancelTouch();
  state.blocked = blocked;
}

bool Input::IsBlocked() { return state.blocked; }

void Input::PushTouch(TouchPhase phase, Vec2 position) {
  const bool isPress = phase == TouchPhase::Began;
  // Drops a press while the finger is down, and a move or a release while it is up. A cancel
  // without a finger therefore queues nothing.
  if (state.blocked || isPress == state.downAfterQueue) return;

  const Touch touch{phase, position};
  state.downAfterQueue = touch.IsDown();
  // Moves in a row collapse into the latest. From x = 0, moves to 10 and 25 give one touch with a
  // delta of 25, because the delta is worked out only when the touch is shown.
  const bool continuesMove = phase == TouchPhase::Moved && !state.touchQueue.empty() &&
                             state.touchQueue.back().phase == TouchPhase::Moved;
  if (continuesMove) state.touchQueue.pop_back();
  state.touchQueue.push_back(touch);
}

void Input::CancelTouch() { PushTouch(TouchPhase::Canceled, state.pointer); }

void Input::PushKey(Key key, bool down) {
  // Releases pass even while blocked, or a key let go then would stay held.
  if (down && state.blocked) return;
  (down ? state.nextKeyboard.pressed : state.nextKeyboard.released) |= Bit(key);
  state.heldKeys = down ? state.heldKeys | Bit(key) : state.heldKeys & ~Bit(key);
}

void Input::PushText(std::string_view text) {
  if (!state.blocked) state.nextKeyboard.text += text;
}

void Input::PushWheel(float notches) { state.nextKeyboard.wheel += notches; }

void Input::Reset() { state = {}; }

void Input::BeginFrame() {
  state.finger = NextTouch();
  // Set only after `NextTouch`, which measures the delta from the previous position.
  if (state.finger) state.pointer = state.finger->position;
  state.keyboard = std::exchange(state.nextKeyboard, {});
}

}  // namespace modara
