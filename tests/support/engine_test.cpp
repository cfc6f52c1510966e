/*
 * Gives each test an engine of its own with a fixed seed, a fixed start time and a scratch data
 * folder, so runs repeat exactly. Tests write assets or build objects from JSON, then move time on
 * with the frame helpers, which all step through `RunFrames`.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/base/files.h"
#include "engine/base/guard.h"
#include "engine/components.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/template_source.h"
#include "engine/scene/templates.h"
#include "engine/storage/key_value_store.h"

namespace modara {

EngineTest::EngineTest(Content content) {
  AddEngineComponents();
  engine.emplace(EngineOptions{.assetsFolder = content == Content::Baked
                                                   ? ProgramFolder() + "/../assets"
                                                   : scratch / "assets",
                               .dataFolder = scratch / "data",
                               .seed = 1,
                               .virtualStart = kStartTime});
}

EngineTest::~EngineTest() {
  // The engine goes first, so exceptions that escape during its shutdown are collected as well.
  engine.reset();
  for (const std::string& message : TakeEscapedExceptions()) {
    ADD_FAILURE() << "An exception escaped: " << message;
  }
}

void EngineTest::WriteAsset(const std::string& file, std::string_view bytes) {
  WriteFile(scratch / "assets/" + file, bytes);
}

SceneObject& EngineTest::Build(std::string_view json, Ref<SceneObject> parent) {
  const JsonView description = TemplateSource::Resolve(JsonView::Parse(json, "test"));
  return Instantiate(ObjectBuilder::BuildTemplate(description), parent);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    engine->RunFrame(kFrameSeconds);
    // Waits for the store's writes, so a test that reads the files sees what this frame saved.
    KeyValueStore::FinishWrites();
  }
}

void EngineTest::RunSeconds(double seconds) {
  // Rounds up to whole frames, but forgives a rounding error: a quotient of 250.0000001 gives 250
  // frames, while 250.4 gives 251.
  RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limit) {
  // The condition is asked before the first frame and again after the last, so one that already
  // holds costs no frame. The limit counts game time, not real time.
  for (double waited = 0; !condition(); waited += kFrameSeconds) {
    if (waited >= limit) return false;
    RunFrames(1);
  }
  return true;
}

}  // namespace modara
