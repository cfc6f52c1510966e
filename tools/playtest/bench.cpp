#include "playtest/bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/error.h"
#include "engine/render/gpu/draw_statistics.h"
#include "engine/render/shader_warm_up.h"
#include "playtest/bot/bot.h"
#include "playtest/session.h"

namespace modara::playtest {
namespace {

double Percentile(std::vector<double> samples, size_t percent) {
  std::ranges::sort(samples);
  return samples[(samples.size() - 1) * percent / 100];
}

Json Milliseconds(const std::vector<double>& seconds) {
  const auto at = [&](size_t percent) {
    return std::round(Percentile(seconds, percent) * 1e5) / 100;
  };
  return {{"median", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

void Bench(Session& session, Bot& bot, double seconds, Json& answer) {
  // The window does this behind the launch page.
  for (ShaderWarmUp shaders; !shaders.IsDone();) shaders.Step();
  session.GetEngine().Draw();

  std::vector<double> frames, logic, drawCalls, triangles;
  session.onDrawnFrame = [&](double frameSeconds, double logicSeconds) {
    frames.push_back(frameSeconds);
    logic.push_back(logicSeconds);
    drawCalls.push_back(FrameStatistics().drawCalls);
    triangles.push_back(FrameStatistics().triangles);
  };
  try {
    bot.PlayFor(seconds);
  } catch (...) {
    session.onDrawnFrame = nullptr;
    throw;
  }
  session.onDrawnFrame = nullptr;
  if (frames.empty()) throw Error("{} s hold no frame", seconds);

  answer["frameMs"] = Milliseconds(frames);
  answer["logicMs"] = Milliseconds(logic);
  answer["drawCalls"] = std::lround(Percentile(drawCalls, 50));
  answer["triangles"] = std::lround(Percentile(triangles, 50));
  answer["rssMb"] = PeakMegabytes();
}

}  // namespace modara::playtest
