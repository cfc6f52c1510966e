#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/game_options.h"
#include "engine/base/random.h"

namespace modara::playtest {

/// How a session starts the game: the game's options, the random seed and the clock.
struct SessionOptions {
  GameOptions game;
  uint64_t seed = 1;
  /// 2024-01-01 12:00:00 UTC.
  double start = 1704110400;
  /// Draws every so many frames (none when 0), so that the memory and the work of drawing are
  /// there, as in a window, at a fraction of the time.
  int drawEvery = 0;
};

/// The real game on a virtual clock, and the finger that plays it. Points are the engine's: pixels
/// from the bottom left. Whatever can't be done throws an `Error` that says why.
class Session {
 public:
  static constexpr double kFrameSeconds = 1.0 / 45;

  explicit Session(const SessionOptions& options);

  Engine& GetEngine() { return game.GetEngine(); }
  Host& GetHost() { return game.GetHost(); }
  /// The player's own whims, which leave the game's draws alone.
  RandomStream& Whims() { return whims; }

  /// Runs one frame; fails once the game has quit.
  void Step();
  void Wait(double seconds);
  /// Runs frames until the condition holds; fails, naming `what`, when `limit` seconds pass first.
  void Until(const std::function<bool()>& condition, double limit, std::string_view what);

  // Each of these is one touch event and one frame.
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  /// Where the finger is; nothing while it is lifted.
  const std::optional<Vec2>& Finger() const { return finger; }

  /// A press and a release. A finger that was down is lifted first.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);
  /// The phone's back key, pressed for a frame and released for one.
  void Back();
  /// Types into the focused field, then ends the edit.
  void Type(std::string_view text);

  /// While set, every frame is drawn and finished, and then reported with its length on the real
  /// clock and the part of that which was not drawing.
  std::function<void(double frameSeconds, double logicSeconds)> onDrawnFrame;

 private:
  Game game;
  RandomStream whims;
  std::optional<Vec2> finger;
  int drawEvery;
  int64_t framesRun = 0;
};

}  // namespace modara::playtest
