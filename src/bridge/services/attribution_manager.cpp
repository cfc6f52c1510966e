/*
 * Stores the media source that the phone sends in the prefs and reads it from there on every
 * query, so the channel checks need no live component and see a new value at once.
 */
#include "bridge/services/attribution_manager.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"

namespace modara {
namespace {

constexpr std::string_view kMediaSourceKey = "kAttributionMediaSource";

}  // namespace

void AttributionManager::Describe(Fields& fields) {
  fields.Handler("SetMediaSource", &AttributionManager::SetMediaSource);
}

std::string AttributionManager::MediaSource() { return Prefs().GetString(kMediaSourceKey); }

void AttributionManager::SetMediaSource(const std::string& mediaSource) {
  Prefs().SetString(kMediaSourceKey, mediaSource);
  Log::Info("AttributionManage_SetMediaSource:{}", mediaSource);
}

}  // namespace modara
