/*
 * Times whole frames of the reference scene at three settings of quality and outline. Each run
 * builds an engine and the scene, draws warm-up frames that aren't counted, and then reads the
 * clock twice per frame: once after the logic and once after the drawing is finished. The samples
 * are kept beside the library's own timing so that medians can be reported.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/components.h"
#include "engine/core/engine.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/draw_statistics.h"
#include "engine/render/render_system.h"
#include "reference_scene.h"

namespace modara::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 45;
constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 200;

// Takes a copy, as it sorts. `values` must not be empty; of the 200 samples of a run it picks
// index 100, the upper of the two middle ones.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// The medians are the numbers to read: they shrug off whatever else the machine is doing.
void ReferenceFrame(benchmark::State& state) {
  AddEngineComponents();
  Engine engine({.seed = 0, .virtualStart = 0});
  engine.SetQualityLevel(state.range(0));
  BuildReferenceScene(state.range(1));
  for (int i = 0; i < kWarmUpFrames; ++i) engine.RunFrame(kFrameSeconds, Engine::Picture::Draw);
  FinishDrawing();

  using Clock = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;
  std::vector<double> frames;
  std::vector<double> logic;
  for ([[maybe_unused]] auto frame : state) {
    const auto start = Clock::now();
    engine.RunFrame(kFrameSeconds);
    logic.push_back(Milliseconds(Clock::now() - start).count());
    engine.Draw();
    // Drawing has to be finished before the clock is read, or the sample could leave out work
    // still under way.
    FinishDrawing();
    frames.push_back(Milliseconds(Clock::now() - start).count());
  }
  state.counters["medianMs"] = Median(frames);
  state.counters["logicMs"] = Median(logic);
  state.counters["draws"] = FrameStatistics().drawCalls;
  state.counters["triangles"] = FrameStatistics().triangles;
  if (const char* file = std::getenv("MODARA_BENCH_SHOT")) TakeScreenshot().SavePng(file);
}

BENCHMARK(ReferenceFrame)
    ->ArgNames({"quality", "outline"})
    ->Args({0, 0})
    ->Args({Engine::kBestQuality, 0})
    ->Args({Engine::kBestQuality, 1})
    ->Iterations(kFrames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace modara::bench
