/*
 * Sells locked dressing room objects from a small tray of buttons, for coins or for a rewarded ad.
 * RefreshUnlockButtons builds the tray from the shop's locked list, and each button settles in
 * Refresh how its object is paid for. A tap leads through OnClickButton to Grant, which updates
 * the room and the shop and then calls back into the form to rebuild the tray. A CurrencyChange
 * event rebuilds it as well, so a button can be destroyed in the middle of its own purchase, and
 * that path works on local copies. The entry button that switches to the room's scene is here too.
 */
#include "modes/dressroom/dressing_room_ui.h"

#include "bridge/ads/ad_manager.h"
#include "bridge/services/tlog.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "flow/level_manager.h"
#include "flow/procedures/procedure_base.h"
#include "foundation/constant.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/shop_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/sprite_atlas_manager.h"
#include "foundation/util/c_utility.h"
#include "foundation/util/event_manager.h"
#include "modes/dressroom/dress_room_manager.h"
#include "modes/mini_game_win.h"

namespace modara {
namespace {

constexpr float kBobHeight = 6;
constexpr float kBobSeconds = 0.4f;
constexpr int kEntrySound = 3005;
enum UnlockType { kForCoins = 0, kForAd = 1 };

// Searches the shop's list by id; an id that isn't in it counts as unlocked, so the button for it
// no longer reacts.
bool IsLocked(int objectId) {
  const auto& locked = ProxyManager::ShopProxy()->lockDrsObjectList;
  return std::ranges::any_of(locked, [&](const auto* row) { return row->Id == objectId; });
}

/// What follows the payment: the object is granted, and the room, if it is still there, shows it.
/// A reward that comes after the room was left still grants the object.
void Grant(const DRDressingRoomObjects& row,
           const std::function<void(const DRDressingRoomObjects&)>& onUnlockSuccess) {
  if (const Ref<DressRoomManager> room = DressRoomManager::Instance) {
    room->UnlockDressingRoomObject(row, true);
    room->InitClothes();
  }
  // The shop has to be told before the callback runs: the callback rebuilds the tray from
  // lockDrsObjectList, and the object just bought must not be offered again.
  ProxyManager::ShopProxy()->UnlockDressingObject(row.Id);
  if (onUnlockSuccess) onUnlockSuccess(row);
}

}  // namespace

void DressingUnlockButton::Describe(Fields& fields) {
  fields.Required("nameText", nameText);
  fields.Required("coinText", coinText);
  fields.Required("coinTrans", coinTrans);
  fields.Required("adsTrans", adsTrans);
  fields.Required("upgradeGuideImage", upgradeGuideImage);
  fields.Required("iconImage", iconImage);
  fields.Required("bgImage", bgImage);
  fields.Handler("OnClickButton", &DressingUnlockButton::OnClickButton);
}

void DressingUnlockButton::Refresh(const DRDressingRoomObjects& row) {
  dressingData = &row;
  nameText->SetText(row.ItemName);
  coinText->SetText(std::to_string(row.UnlockCoin));
  iconImage->SetSprite(
      SpriteAtlasManager::Instance().GetSprite(AtlasID::Dressing, row.UnlockImage));
  // A balance equal to the price is enough: at a price of 300, 300 coins show the coin mark and
  // 299 the ad mark. The answer is stored, so OnClickButton pays the way the button shows.
  enoughCoin = ProxyManager::UserProxy()->Coin() >= row.UnlockCoin;
  coinTrans->SetActive(enoughCoin);
  adsTrans->SetActive(!enoughCoin);
  bob.Stop();
  SceneObject& marker = upgradeGuideImage->Object();
  // A marker that stands at y 10 swings up to 16 and back, 0.4 seconds each way.
  bob = TweenLocalMove(marker, Axis::Y, marker.LocalPosition().y + kBobHeight, kBobSeconds)
            .Ease(Ease::InOutSine)
            .Yoyo();
}

void DressingUnlockButton::SetBgImage(const Sprite& sprite) { bgImage->SetSprite(sprite); }

void DressingUnlockButton::OnClickButton() {
  // A tap does nothing before Refresh has set a row, while an earlier tap is still being served,
  // or once the object has left the locked list.
  if (!dressingData || asked || !IsLocked(dressingData->Id)) return;
  // Set before anything is paid, so a second tap can't pay twice. Only the second callback of the
  // ad call clears it, which allows another try.
  asked = true;
  // Refers to the row itself, not to the pointer kept in the button, so it stays usable below when
  // the button is destroyed.
  const DRDressingRoomObjects& row = *dressingData;
  const int objectId = row.Id;
  // The buttons are rebuilt on the way, so the purchase holds what it needs itself.
  const auto onUnlockSuccess = OnUnlockSuccess;
  if (enoughCoin) {
    TLog::Add("dressingroom_buy_click", {{"dress", objectId}});
    // The price is taken before the balance is logged: 500 coins less a price of 300 are reported
    // as 200.
    ProxyManager::UserProxy()->AddCoin(-row.UnlockCoin);
    Grant(row, onUnlockSuccess);
    const UserProxy& user = *ProxyManager::UserProxy();
    TLog::dressing_game(user.Level(), objectId, kForCoins, user.Coin());
    TLog::Add("dressingroom_buy_success", {{"dress", objectId}, {"cost", row.UnlockCoin}});
    return;
  }
  TLog::Add("dressingroom_ad_click", {{"dress", objectId}});
  const Ref<DressingUnlockButton> self = this;
  AdManager::Instance().ShowRewardedAD(
      "kindra_dressing_unlock_R", {}, {}, {},
      [&row, onUnlockSuccess, objectId](const std::string&, const AdReward&) {
        // The reward can come long after the tap. If the object has been unlocked meanwhile,
        // nothing is granted or logged a second time.
        if (!IsLocked(objectId)) return;
        Grant(row, onUnlockSuccess);
        const UserProxy& user = *ProxyManager::UserProxy();
        TLog::dressing_game(user.Level(), objectId, kForAd, user.Coin());
        TLog::Add("dressingroom_ad_success", {{"dress", objectId}});
      },
      [self](const std::string&, int) {
        // The button may have been destroyed while the ad was up, hence the test.
        if (self) self->asked = false;
      },
      "rewardad_dressingunlockbutton");
}

void DressingRoomUI::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("unlockButtonPrefab", unlockButtonPrefab);
  fields.Required("btnsLayoutGroup", btnsLayoutGroup);
  fields.Handler("OnClickClose", &DressingRoomUI::OnClickClose);
}

void DressingRoomUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // The tray is filled before ShowButtons runs, since that keeps the tray hidden while there are
  // no buttons.
  RefreshUnlockButtons();
  // A visit that was left during an unlock show left the buttons hidden.
  ShowButtons(true);
  AddEventListener(Constant::Event::CurrencyChange, {*this, &DressingRoomUI::OnCurrencyChange});
  TLog::Add("dressingroom_show");
}

void DressingRoomUI::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  RemoveEventListener(Constant::Event::CurrencyChange);
  // The form is kept for the next visit, and however the room was left, its buttons go with it.
  CUtility::Mono::DestoryCollectionMono(unlockButtons);
}

void DressingRoomUI::OnCurrencyChange(const EventArgs&) { RefreshUnlockButtons(); }

void DressingRoomUI::RefreshUnlockButtons() {
  CUtility::Mono::DestoryCollectionMono(unlockButtons);
  const auto& locked = ProxyManager::ShopProxy()->lockDrsObjectList;
  const Ref<DressingRoomUI> self = this;
  // Takes objects from the front of the list: with five locked, the first three get buttons; with
  // two locked, both do. The index also picks the background, drs_bg0 to drs_bg2.
  for (int i = 0; i < maxBtnCount && i < static_cast<int>(locked.size()); ++i) {
    const Ref<DressingUnlockButton> button =
        CUtility::Mono::Instantiate(unlockButtonPrefab, btnsLayoutGroup);
    unlockButtons.push_back(button);
    button->Refresh(*locked[i]);
    button->SetBgImage(
        SpriteAtlasManager::Instance().GetSprite(AtlasID::Main, fmt::format("drs_bg{}", i)));
    button->OnUnlockSuccess = [self](const DRDressingRoomObjects&) {
      // A reward can arrive after the form has closed; building buttons then would refill the tray
      // that OnClose has emptied.
      if (self && self->IsOpen()) self->RefreshUnlockButtons();
    };
  }
  // A room that has everything has no tray to show.
  if (unlockButtons.empty()) btnsLayoutGroup->SetActive(false);
}

void DressingRoomUI::ShowButtons(bool show) {
  btnsLayoutGroup->SetActive(show && !unlockButtons.empty());
}

void DressingRoomUI::OnClickClose() {
  TLog::Add("dressingroom_back_btn_click");
  Close();
  LevelManager::Instance().BackToGameScene();
  CUtility::Mono::DestoryCollectionMono(unlockButtons);
  AdManager::Instance().showInterstitialAD("kindra_dressing_back_F", {}, false);
}

void DressingRoomBtn::Describe(Fields& fields) {
  fields.Handler("OnClickButton", &DressingRoomBtn::OnClickButton);
}

void DressingRoomBtn::OnClickButton() {
  // A won board waits for its success dialog, which leads on from there.
  if (MiniGameWin::IsPending()) return;
  const UserProxy& user = *ProxyManager::UserProxy();
  TLog::dressing_entrance(user.Level(), "click", user.Coin());
  ProcedureBase::Current().SwitchScene(Constant::Config::SceneDressingRoom);
  SoundExtension::PlaySound(kEntrySound);
}

}  // namespace modara
