/*
 * Passes the frame rate to the engine and the speed to the clock, keeping no copy of either, and
 * picks the loader by the stored mode.
 */
#include "framework/root_service.h"

#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/scene/fields.h"

namespace modara {

void RootService::Describe(Fields& fields) {
  fields.Optional("fixedLanguage", fixedLanguage);
  fields.Optional("resourceMode", resourceMode);
}

int RootService::FrameRate() const { return Engine::Current().TargetFrameRate(); }
void RootService::SetFrameRate(int framesPerSecond) {
  Engine::Current().SetTargetFrameRate(framesPerSecond);
}

float RootService::GameSpeed() const { return Time::Scale(); }
void RootService::SetGameSpeed(float speed) { Time::SetScale(speed); }

// Tests the stored field, since `ResourceMode()` answers the built-in mode regardless. Null also
// until a loader has put itself in place.
Ref<ResourceLoader> RootService::UsedResourceHelper() const {
  return resourceMode == kBuiltInResources ? VantisResourceHelper : nullptr;
}

}  // namespace modara
