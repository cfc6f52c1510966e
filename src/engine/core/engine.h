#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/storage/data_folder.h"

namespace modara {

/// What the engine starts with.
struct EngineOptions {
  /// The baked content.
  std::string assetsFolder;
  /// Where the player's state and the logs are kept.
  std::string dataFolder;
  /// The size of the picture, in pixels.
  IVec2 screenSize{540, 1170};
  /// The seed of the random source; another one in each run when unset.
  std::optional<uint64_t> seed;
  /// When set, the clock is virtual and starts at this calendar time (seconds since 1970).
  std::optional<double> virtualStart;
};

/// The running engine; there is one at a time. Whoever makes it, a window or a test, calls
/// `RunFrame` and passes on what the platform says. Destroying it quits in the ordinary way.
class Engine {
 public:
  static constexpr int kBestQuality = 5;

  /// Throws when the data folder can't be made or another process holds it.
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Throws when no engine is running.
  static Engine& Current();
  static bool IsRunning();

  const EngineOptions& Options() const { return options; }

  enum class Picture { Skip, Draw };
  /// Runs one frame that lasts `seconds`. While the app is paused only the time passes.
  void RunFrame(double seconds, Picture picture = Picture::Skip);

  /// Draws the world as it stands, with no time passing.
  void Draw();
  /// Draws something else, such as a photo, and counts the time as the frame's drawing.
  void DrawAside(const std::function<void()>& draw);
  /// How long the drawing of the last frame took, on the real clock.
  double LastDrawSeconds() const { return lastDrawSeconds; }

  /// The app goes to the background or returns. What was saved is on disk when this returns.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused; }
  void SetFocused(bool focused);

  /// Asks whoever runs the frames to stop after this one.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  /// True from the quit notice on, while everything is being taken down.
  bool IsShuttingDown() const { return shuttingDown; }

  IVec2 ScreenSize() const { return options.screenSize; }
  void SetScreenSize(IVec2 pixels) { options.screenSize = pixels; }

  int TargetFrameRate() const { return targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond);

  /// From 0, the cheapest picture, to `kBestQuality`.
  int QualityLevel() const { return qualityLevel; }
  void SetQualityLevel(int level);

 private:
  static void RunPhysicsSteps();

  EngineOptions options;
  std::optional<DataFolder> dataFolder;
  int targetFrameRate = 60;
  int qualityLevel = kBestQuality;
  double lastDrawSeconds = 0;
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
  bool shuttingDown = false;
};

}  // namespace modara
