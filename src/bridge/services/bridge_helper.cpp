/*
 * Handles three messages by name: one marks the install as non-organic and tells the game, one
 * passes the media source on to the usage record, and one sorts pushes by whether the loading
 * scene is active.
 */
#include "bridge/services/bridge_helper.h"

#include "bridge/sdk/kovra.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/util/event_manager.h"

namespace modara {
namespace {

constexpr std::string_view kNonOrganicKey = "KEY_NON_ORGANIC_CAMPAINUSER";
constexpr std::string_view kLoadingScene = "Scenes/LoadingScene";

}  // namespace

void BridgeHelper::Describe(Fields& fields) {
  fields.Handler("showRedeemEntrance", &BridgeHelper::showRedeemEntrance);
  fields.Handler("RecordMediaSource", &BridgeHelper::RecordMediaSource);
  fields.Handler("HandlePush", &BridgeHelper::HandlePush);
}

bool BridgeHelper::isNonOrganic() { return Prefs().GetInt(kNonOrganicKey) == 1; }

void BridgeHelper::SetIsNonOrganic(bool nonOrganic) {
  Prefs().SetInt(kNonOrganicKey, nonOrganic ? 1 : 0);
}

void BridgeHelper::showRedeemEntrance() {
  // Stored before the event goes out, so that a listener that asks `isNonOrganic` already gets
  // true.
  SetIsNonOrganic(true);
  EventManager::Instance().NotifyEvent(Constant::Event::OnCampaignChecked);
}

void BridgeHelper::RecordMediaSource(const std::string& mediaSource) {
  Log::Info("+++ +++ 2");
  Kovra::Instance().Usage().record("track_source", {{"media_source", mediaSource}});
}

void BridgeHelper::HandlePush(const std::string& type) {
  if (Scenes::IsActive(kLoadingScene)) {
    Log::Info("push - still loading - pushType:{}", type);
    // Only the latest is kept: a second push during loading replaces the first.
    pushType = type;
  } else {
    Log::Info("push - not loading - pushType:{}", type);
    HandlePushType(type);
  }
}

}  // namespace modara
