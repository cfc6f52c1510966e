/*
 * Measures what frames cost while the bot plays. Shaders and textures are made ready first, then a
 * callback on the session takes one sample for each drawn frame. Afterwards the samples are
 * reduced to percentiles, and the slowest frames are listed with the scene and forms of their
 * moment. The callback writes to local vectors, so it must be gone from the session before they
 * are.
 */
#include "playtest/bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/render/gpu/draw_statistics.h"
#include "engine/render/shader_warm_up.h"
#include "engine/render/texture.h"
#include "playtest/bot/bot.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace modara::playtest {
namespace {

// Sorts its own copy, so the caller's samples keep their order. The index rounds down: of 200
// samples, 99 percent picks index 197. There must be at least one sample, as the size less one
// would wrap.
double Percentile(std::vector<double> samples, size_t percent) {
  std::ranges::sort(samples);
  return samples[(samples.size() - 1) * percent / 100];
}

Json Milliseconds(const std::vector<double>& seconds) {
  const auto at = [&](size_t percent) {
    // From seconds to milliseconds with two decimals: 0.016667 becomes 16.67.
    return std::round(Percentile(seconds, percent) * 1e5) / 100;
  };
  return {{"median", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

/// A drawn frame, with where the game was when it was drawn.
struct Frame {
  double seconds = 0;
  double logicSeconds = 0;
  double time = 0;
  int scene = 0;
  std::vector<int> forms;
};

/// The frames that took longest by `length`, longest first, so that a spike can be told from its
/// cause.
Json Slowest(std::vector<Frame> frames, double Frame::*length) {
  constexpr size_t kShown = 5;
  // With fewer than five frames, the sort below would otherwise run past the end.
  const size_t shown = std::min(kShown, frames.size());
  std::ranges::partial_sort(frames, frames.begin() + static_cast<ptrdiff_t>(shown),
                            std::ranges::greater{}, length);
  Json slowest = Json::array();
  const auto milliseconds = [](double seconds) { return std::round(seconds * 1e5) / 100; };
  for (size_t i = 0; i < shown; ++i) {
    slowest.push_back({{"ms", milliseconds(frames[i].seconds)},
                       {"logicMs", milliseconds(frames[i].logicSeconds)},
                       {"time", std::round(frames[i].time * 100) / 100},
                       {"scene", frames[i].scene},
                       {"forms", frames[i].forms}});
  }
  return slowest;
}

// Linux gives the peak in kilobytes. It covers the whole life of the process, so what was loaded
// before the bench counts too.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

void Bench(Session& session, Bot& bot, double seconds, Json& answer) {
  // The window does this behind the launch page, which also sends the pictures that were read
  // ahead to the GPU, a few a frame.
  for (ShaderWarmUp shaders; !shaders.IsDone();) shaders.Step();
  // At least one frame is drawn, even when nothing is being read ahead. The callback isn't set
  // yet, so these frames stay out of the samples.
  do {
    Texture::UploadReadAhead();
    session.GetEngine().Draw();
  } while (Texture::IsReadingAhead());

  std::vector<double> frames, logic, drawCalls, triangles;
  std::vector<Frame> drawn;
  session.onDrawnFrame = [&](double frameSeconds, double logicSeconds) {
    drawn.push_back({frameSeconds, logicSeconds, Time::Real(), ReadProgress().scene, OpenForms()});
    frames.push_back(frameSeconds);
    logic.push_back(logicSeconds);
    drawCalls.push_back(FrameStatistics().drawCalls);
    triangles.push_back(FrameStatistics().triangles);
  };
  try {
    bot.PlayFor(seconds);
  } catch (...) {
    // The session outlives this call, and would be left with a callback into vectors that are
    // gone.
    session.onDrawnFrame = nullptr;
    throw;
  }
  session.onDrawnFrame = nullptr;
  // The percentiles below need a sample.
  if (frames.empty()) throw Error("{} s hold no frame", seconds);

  answer["frameMs"] = Milliseconds(frames);
  answer["logicMs"] = Milliseconds(logic);
  answer["drawCalls"] = std::lround(Percentile(drawCalls, 50));
  answer["triangles"] = std::lround(Percentile(triangles, 50));
  answer["rssMb"] = PeakMegabytes();
  // This one gets a copy of the frames, so it has to come before the line that moves them away.
  answer["slowestLogic"] = Slowest(drawn, &Frame::logicSeconds);
  answer["slowest"] = Slowest(std::move(drawn), &Frame::seconds);
}

}  // namespace modara::playtest
