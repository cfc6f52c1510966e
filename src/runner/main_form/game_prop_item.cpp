/*
 * Shows one pose as an item that can be picked, and handles its click. `SetInfo` has to come
 * first, because the other steps read the row it stores. A click on an owned pose selects it at
 * once; otherwise a rewarded ad is requested, and its reward callback adds the pose to the
 * player's items and then selects it.
 */
#include "runner/main_form/game_prop_item.h"

#include "bridge/ads/ad_manager.h"
#include "bridge/ads/ads_tu_key.h"
#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/item_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_extension.h"

namespace modara {
namespace {

void Record(std::string_view event, const DRCombinatePose& pose) {
  TLog::Add(event, {{"level", LevelManager::Instance().mCurrentLevel().Id}, {"id", pose.Id}});
}

}  // namespace

void GamePropItem::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("imageIcon", imageIcon);
  fields.Required("selectedImage", selectedImage);
  fields.Required("selectedImage1", selectedImage1);
  fields.Required("textOwn", textOwn);
  fields.Required("buttonAd", buttonAd);
}

void GamePropItem::SetInfo(const DRCombinatePose& prop) {
  // Keeps the address and not a copy, so the row must outlive this item's use of it.
  drProp = &prop;
  // A pose without an item row is only logged; the item is still set up.
  if (!ProxyManager::ItemProxy()->ItemTables.Has(prop.Id)) {
    Log::Error("drItem is null  id = {}", prop.Id);
  }
  RefreshUI();
}

void GamePropItem::RefreshUI() {
  imageIcon->SetTexture(UIExtension::LoadAssetSync<Texture>(drProp->PropIconAid));
  textOwn->SetText(drProp->Name);
  buttonAd->SetActive(!IsOwned());
  // Each refresh clears the selection, so a caller that wants the item selected has to do it
  // afterwards, as `Unlock` does.
  SetSelected(false);
}

void GamePropItem::SetSelected(bool isSelected) {
  selected = isSelected;
  selectedImage->Object().SetActive(selected);
  selectedImage1->Object().SetActive(selected);
}

bool GamePropItem::IsOwned() const { return ProxyManager::ItemProxy()->HasItem(drProp->Id); }

void GamePropItem::OnPointerClick(const PointerEvent&) {
  if (!IsOwned()) {
    AskForAd();
    return;
  }
  selectCb(drProp->Id);
  SetSelected(true);
  Record("action_btn_click", *drProp);
}

void GamePropItem::AskForAd() {
  adDisplay();
  Record("action_ad_btn_click", *drProp);
  // The ad answers later, when this item may be gone, so the callbacks hold a `Ref` and test it
  // before use.
  const Ref<GamePropItem> self(this);
  AdManager::Instance().ShowRewardedAD(
      AdsTuKey::kindra_level_ending_pose_R, {}, {},
      [self](const std::string&) {
        if (self) self->adDismiss();
      },
      [self](const std::string&, const AdReward&) {
        if (self) self->Unlock();
      },
      {}, "rewardad_gamepropitem");
}

void GamePropItem::Unlock() {
  Record("action_ad_suc", *drProp);
  TLog::pose_unlock(std::to_string(drProp->Id), ProxyManager::UserProxy()->Level());
  // Added before `RefreshUI`, which hides the ad button only if the pose is already owned.
  ProxyManager::ItemProxy()->AddItem(drProp->Id, 1);
  selectCb(drProp->Id);
  RefreshUI();
  SetSelected(true);
}

}  // namespace modara
