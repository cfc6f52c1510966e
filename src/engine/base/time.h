#pragma once

#include <cstdint>
#include <optional>

namespace modara {

/// The one clock. It follows the real time, or a virtual one that only frames move.
class Time {
 public:
  /// The length of a physics step, in scaled seconds.
  static constexpr float kStep = 0.02f;

  /// Times that differ by less than this count as equal, so that 45 frames make one second.
  static constexpr double kRounding = 1e-5;

  /// The scaled length of this frame; `kStep` inside a physics step.
  static float Delta();
  static float UnscaledDelta();

  /// Scaled and unscaled seconds from the start to the beginning of this frame.
  static double Scaled();
  static double Unscaled();

  /// Seconds since the start, read now; it also runs while the app is paused. For any thread.
  static double Real();
  /// The calendar time in seconds since 1970, UTC. For any thread.
  static double Calendar();
  /// How many seconds the local time is ahead of UTC; 0 on the virtual clock.
  static int UtcOffset();

  static float Scale();
  /// Takes effect from the next frame. 0 stops scaled time, and with it the physics.
  static void SetScale(float scale);

  /// The number of the frame that is running, or has last run; the first is 1.
  static int64_t Frame();

  /// How far the frame is from the last physics step to the next, from 0 to 1.
  static float StepFraction();
  static bool InStep();

  static bool IsVirtual();

 private:
  friend class Engine;

  /// Starts from zero; on the virtual clock when given a calendar time.
  static void Reset(std::optional<double> virtualStart);
  /// Lets time pass on the virtual clock with no frame, as it does while the app is paused.
  static void Skip(double seconds);
  static void BeginFrame(double seconds);
  /// Enters the next physics step that is due; false, and out of the step, when none is.
  static bool NextStep();
};

}  // namespace modara
