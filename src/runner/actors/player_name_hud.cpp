/*
 * Fills a girl's name tag from her slot number, and gives the follower the tag's own rect to move.
 */
#include "runner/actors/player_name_hud.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/data/proxies/user_proxy.h"

namespace modara {
namespace {

constexpr int kOwnSlot = 1;

}  // namespace

void PlayerNameHud::Describe(Fields& fields) {
  ActivatablePoolPrefabBase::Describe(fields);
  fields.Required("PlayerTag", PlayerTag);
  fields.Required("PlayerName", PlayerName);
}

void PlayerNameHud::OnInit(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnInit(ppm);
  follower.rectTrans = UiRect::Of(Object());
}

void PlayerNameHud::SetPlayerInfo(int playerIdx) {
  // Set both ways, because a pooled tag may still show the marker from an earlier slot.
  PlayerTag->Object().SetActive(playerIdx == kOwnSlot);
  PlayerName->SetText(ProxyManager::UserProxy()->GetPlayerName(playerIdx));
}

}  // namespace modara
