/*
 * Turns waits, touches and keys into frames of fixed length. Input is pushed first and Step then
 * runs the frame that receives it, so game time passes only through Step. `finger` carries the
 * touch between calls: Down needs it empty, Move and Up need it set, and Drag lifts it before
 * starting. Errors are thrown, including from Step once the game has asked to quit.
 */
#include "playtest/session.h"

#include <chrono>
#include <cmath>

#include "engine/base/error.h"
#include "engine/input/input.h"
#include "engine/render/gpu/context.h"
#include "engine/storage/key_value_store.h"

namespace modara::playtest {
namespace {

using Clock = std::chrono::steady_clock;

int64_t FramesIn(double seconds) {
  // Rounds up to whole frames: 0.1 s is 4.5 frames and becomes 5. The small subtraction keeps a
  // rounding error from adding a frame, so 1 s stays 45 and 0 s gives none.
  return static_cast<int64_t>(std::ceil(seconds / Session::kFrameSeconds - 1e-3));
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

EngineOptions EngineOptionsFor(const SessionOptions& options) {
  EngineOptions engine{.assetsFolder = options.game.assetsFolder,
                       .dataFolder = options.game.dataFolder,
                       .seed = options.seed,
                       .virtualStart = options.start};
  if (options.game.size) engine.screenSize = *options.game.size;
  return engine;
}

}  // namespace

// `game` is declared before `whims`, so the engine has been set up with the seed when the branch
// is taken.
Session::Session(const SessionOptions& options)
    : game(EngineOptionsFor(options), options.game.host, {.lockstep = true, .journal = true}),
      whims(Random::Branch()),
      drawEvery(options.drawEvery) {}

void Session::Step() {
  Engine& engine = GetEngine();
  if (engine.IsQuitRequested()) throw Error("the game has quit");
  ++framesRun;
  if (onDrawnFrame) {
    const Clock::time_point start = Clock::now();
    engine.RunFrame(kFrameSeconds, Engine::Picture::Draw);
    // Taken before FinishDrawing, so the wait for the drawing counts towards the frame's length
    // but not towards its logic.
    const double logicSeconds = SecondsSince(start) - engine.LastDrawSeconds();
    FinishDrawing();
    onDrawnFrame(SecondsSince(start), logicSeconds);
  } else {
    // The count was raised above, so with 3 the frames 3, 6 and 9 are drawn. Testing for 0 first
    // also avoids a division by zero.
    const bool draw = drawEvery > 0 && framesRun % drawEvery == 0;
    engine.RunFrame(kFrameSeconds, draw ? Engine::Picture::Draw : Engine::Picture::Skip);
  }
  // In a phone's time the saves are on the disk before the next frame, and the play-test's frames
  // are quicker than that: a script that reads or damages the files sees them as a phone would.
  KeyValueStore::FinishWrites();
}

void Session::Wait(double seconds) {
  for (int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Session::Until(const std::function<bool()>& condition, double limit, std::string_view what) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no time, even with a limit of 0.
  for (int64_t frames = FramesIn(limit); !condition(); --frames) {
    if (frames <= 0) throw Error("waited {} s in vain for {}", limit, what);
    Step();
  }
}

void Session::Down(Vec2 point) {
  if (finger) throw Error("the finger is already down");
  finger = point;
  Input::PushTouch(TouchPhase::Began, point);
  Step();
}

void Session::Back() {
  Input::PushKey(Key::Back, true);
  Step();
  Input::PushKey(Key::Back, false);
  Step();
}

void Session::Move(Vec2 point) {
  if (!finger) throw Error("the finger is not down");
  finger = point;
  Input::PushTouch(TouchPhase::Moved, point);
  Step();
}

void Session::Up() {
  if (!finger) throw Error("the finger is not down");
  // Clears `finger` before the frame runs, so it counts as lifted even if Step throws.
  Input::PushTouch(TouchPhase::Ended, *std::exchange(finger, std::nullopt));
  Step();
}

void Session::Tap(Vec2 point) { Drag(point, point, 0); }

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
  if (finger) Up();
  Down(from);
  const int64_t frames = FramesIn(seconds);
  // Counting from 1 makes the last move land exactly on `to`. A drag of 0.2 s is 9 moves, 11
  // frames with press and release; one of 0 s has no moves, which is how Tap works.
  for (int64_t frame = 1; frame <= frames; ++frame) {
    Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Up();
}

void Session::Type(std::string_view text) {
  if (!Input::WantsTextEntry()) throw Error("no text field has the focus");
  Input::PushText(text);
  Input::PushKey(Key::Enter, true);
  Input::PushKey(Key::Enter, false);
  Step();
}

}  // namespace modara::playtest
