#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "support/scratch_folder.h"

namespace modara {

/// A running engine on the virtual clock, with a data folder of its own. The test fails if an
/// exception escapes a hook, unless it takes it with `TakeEscapedExceptions`.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 45;
  /// 2024-01-01 12:00:00 UTC.
  static constexpr double kStartTime = 1704110400;

  /// Where the assets come from: a scratch folder that `WriteAsset` fills, or the real bake.
  enum class Content { Scratch, Baked };

  explicit EngineTest(Content content = Content::Scratch);
  ~EngineTest() override;

  /// Writes a file, given with its extension, into the scratch assets.
  void WriteAsset(const std::string& file, std::string_view bytes);
  /// Instantiates a template written as JSON. It may build on real templates.
  static SceneObject& Build(std::string_view json, Ref<SceneObject> parent = nullptr);

  void RunFrames(int count);
  void RunSeconds(double seconds);
  /// Runs frames until the condition holds; false when `limit` seconds passed first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 10);

  ScratchFolder scratch;
  /// Reset it to quit; emplace it to start again.
  std::optional<Engine> engine;
};

}  // namespace modara
