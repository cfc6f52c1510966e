/*
 * Holds the one current engine and decides the order in which everything else runs. The
 * constructor prepares the clock, random source and input; `RunFrame` then takes input, physics
 * steps, hooks, routines and systems through a fixed sequence that ends with saving. Most of the
 * state lives behind static classes, so the order of the calls is what matters here. A paused
 * engine leaves `RunFrame` early, which is why pausing saves by itself.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/core/assets.h"
#include "engine/core/heap.h"
#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/step_smoothing.h"
#include "engine/storage/key_value_store.h"
#include "engine/time/routine_runner.h"
#include "engine/time/timer.h"

namespace modara {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)) {
  if (current) throw Error("An engine is already running.");
  // Comes before `current` is set: if the folder can't be had, the constructor throws, no
  // destructor runs, and `current` stays null so that another engine can still be made.
  dataFolder.emplace(options.dataFolder);
  current = this;
  KeepFreedMemory();
  Time::Reset(options.virtualStart);
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  Input::Reset();
}

Engine::~Engine() {
  shuttingDown = true;
  Lifecycle::NotifyQuit();
  Systems::Run(Phase::Save);
  KeyValueStore::WriteAll();
  Scenes::Clear();
  // Runs again because clearing the scenes can leave systems with something new to save. `current`
  // is still set, so code that runs during the clearing can call `Engine::Current()`.
  Systems::Run(Phase::Save);

  RoutineRunner::Clear();
  Timer::Clear();
  Lifecycle::Clear();
  Assets::Clear();
  Systems::Clear();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw Error("No engine is running.");
  return *current;
}

bool Engine::IsRunning() { return current != nullptr; }

void Engine::RunFrame(double seconds, Picture picture) {
  if (paused) {
    Time::Skip(seconds);
    return;
  }
  Time::BeginFrame(seconds);
  // `DrawAside` adds to this, so a photo of 3 ms and a picture of 8 ms in one frame give 11 ms.
  lastDrawSeconds = 0;
  Scenes::FinishLoads();
  Systems::Run(Phase::Deliver);

  Input::BeginFrame();
  Systems::Run(Phase::Input);
  RunPhysicsSteps();

  Lifecycle::RunStarts();
  Lifecycle::Run(FrameHook::Frame);
  RoutineRunner::Resume(ResumePoint::AfterUpdates);
  Timer::RunDue();
  Systems::Run(Phase::Tweens);
  Systems::Run(Phase::Animation);
  Lifecycle::Run(FrameHook::LateFrame);

  Systems::Run(Phase::Layout);
  if (picture == Picture::Draw) Draw();
  RoutineRunner::Resume(ResumePoint::EndOfFrame);

  Lifecycle::DestroyDoomed();
  Assets::FinishUnload();
  Systems::Run(Phase::Save);
  KeyValueStore::WriteRequested();
}

void Engine::RunPhysicsSteps() {
  // A frame may run no step or several, depending on how much time the clock has gathered.
  while (Time::NextStep()) {
    StepSmoothing::BeginStep();
    Lifecycle::Run(FrameHook::PhysicsStep);
    Systems::Run(Phase::PhysicsStep);
    RoutineRunner::Resume(ResumePoint::AfterPhysicsStep);
  }
}

void Engine::Draw() {
  const StepSmoothing betweenSteps;
  DrawAside([] { Systems::Run(Phase::Draw); });
}

void Engine::DrawAside(const std::function<void()>& draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  lastDrawSeconds +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Engine::SetPaused(bool nowPaused) {
  // `exchange` returns the old value, so a repeated report of the same state sends no second
  // notice.
  if (std::exchange(paused, nowPaused) == nowPaused) return;
  if (paused) Input::CancelTouch();
  Lifecycle::NotifyPause(paused);
  Systems::NotifyPause(paused);
  Systems::Run(Phase::Save);
  KeyValueStore::WriteAll();
}

void Engine::SetFocused(bool nowFocused) {
  if (std::exchange(focused, nowFocused) == nowFocused) return;
  if (!focused) Input::CancelTouch();
  Lifecycle::NotifyFocus(focused);
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond > 0) targetFrameRate = framesPerSecond;
}

// A level of 9 becomes 5 and -1 becomes 0.
void Engine::SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, kBestQuality); }

}  // namespace modara
