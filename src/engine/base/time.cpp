/*
 * Keeps frame time apart from clock time. `BeginFrame` advances the frame totals once; `NextStep`
 * is then called until it returns false, spending the scaled time in fixed steps. `Real` and
 * `Calendar` read the system's clocks or, after a `Reset` with a start time, the virtual seconds.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

namespace modara {
namespace {

using Duration = std::chrono::duration<double>;

/// After a stall the game goes on from where it was, instead of racing to catch up.
constexpr double kLongestFrame = 0.1;
// Must equal `kStep`; a double keeps repeated subtraction more exact.
constexpr double kStepSeconds = 0.02;

struct FrameClock {
  int64_t frame = 0;
  float scale = 1;
  double unscaledDelta = 0, delta = 0;
  double unscaled = 0, scaled = 0;
  // Scaled time that no step has used yet, carried from frame to frame.
  double unstepped = 0;
  bool inStep = false;
};

FrameClock frames;
std::optional<double> virtualCalendarStart;
// Atomic because other threads may read the time while a frame advances it.
std::atomic<double> virtualSeconds = 0;
std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();

}  // namespace

float Time::Delta() { return frames.inStep ? kStep : static_cast<float>(frames.delta); }
float Time::UnscaledDelta() { return static_cast<float>(frames.unscaledDelta); }
double Time::Scaled() { return frames.scaled; }
double Time::Unscaled() { return frames.unscaled; }

double Time::Real() {
  if (IsVirtual()) return virtualSeconds;
  return Duration(std::chrono::steady_clock::now() - realStart).count();
}

double Time::Calendar() {
  if (virtualCalendarStart) return *virtualCalendarStart + virtualSeconds;
  return Duration(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Time::UtcOffset() {
  if (IsVirtual()) return 0;
  const auto now = static_cast<std::time_t>(Calendar());
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

float Time::Scale() { return frames.scale; }
void Time::SetScale(float scale) { frames.scale = std::max(scale, 0.f); }
int64_t Time::Frame() { return frames.frame; }

float Time::StepFraction() {
  // Clamped because `unstepped` can fall just below zero through `kRounding`, and exceeds a step
  // until `NextStep` has used it up.
  return static_cast<float>(std::clamp(frames.unstepped / kStepSeconds, 0.0, 1.0));
}

bool Time::InStep() { return frames.inStep; }
bool Time::IsVirtual() { return virtualCalendarStart.has_value(); }

void Time::Reset(std::optional<double> virtualStart) {
  frames = {};
  virtualCalendarStart = virtualStart;
  virtualSeconds = 0;
  realStart = std::chrono::steady_clock::now();
}

void Time::Skip(double seconds) { virtualSeconds += seconds; }

void Time::BeginFrame(double seconds) {
  // The virtual clock gets the full length, the frame a capped one: after 0.5 s it moves by 0.5,
  // but `Unscaled` by 0.1.
  Skip(seconds);
  ++frames.frame;
  frames.unscaledDelta = std::min(seconds, kLongestFrame);
  frames.delta = frames.unscaledDelta * frames.scale;
  frames.unscaled += frames.unscaledDelta;
  frames.scaled += frames.delta;
  frames.unstepped += frames.delta;
}

bool Time::NextStep() {
  // At scale 1, a frame of 1/60 s leaves 0.0167, too little; the next makes 0.0333, so one step
  // runs and 0.0133 remains. A step taken slightly early leaves a small negative rest, so no time
  // is gained.
  frames.inStep = frames.unstepped >= kStepSeconds - kRounding;
  if (frames.inStep) frames.unstepped -= kStepSeconds;
  return frames.inStep;
}

}  // namespace modara
