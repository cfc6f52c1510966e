/*
 * Runs a scratch card from the deal to the payout. Opening the form deals the symbols and draws
 * the prize at once; the two are independent, as the symbols always contain a winning set. A
 * finished video unlocks the scratch layer, whose reports of the erased fraction lead to
 * `OnScratchFinish` and the reveal. `PayOnce` is reached from both the reveal and `OnClose`, and
 * the `paid` flag lets just one of them pay.
 */
#include "screens/rewards/scratch_card_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scratch_layer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/ui/sprite_atlas_manager.h"
#include "foundation/util/c_utility.h"
#include "screens/popup/message_manager.h"

namespace modara {
namespace {

constexpr float kHideHandAt = 0.05f;
constexpr float kMarkSeconds = 0.3f;
constexpr float kPopupWait = 0.5f;
// Keeps a losing symbol from appearing three times.
constexpr int kMostOfAnOtherSymbol = 2;

Sprite Symbol(const std::string& name) {
  return SpriteAtlasManager::Instance().GetSprite(AtlasID::Scratch, name);
}

}  // namespace

void ScratchCardUI::Describe(Fields& fields) {
  AbstractAdModuleForm::Describe(fields);
  fields.Required("maskImage", maskImage);
  fields.Required("layout", layout);
  fields.Required("cell", cell);
  fields.Required("btnUnlock", btnUnlock);
  fields.Required("unlockGo", unlockGo);
  fields.Required("previewText", previewText);
  fields.Required("previewImg", previewImg);
  fields.Required("rewardText", rewardText);
  fields.Optional("rewardIcon", rewardIcon);
  fields.Required("scratchGuideHand", scratchGuideHand);
  fields.Optional("fillCondition", fillCondition);
  fields.Required("scratchCard", scratchCard);
  fields.Required("scratchGuidePosition", scratchGuidePosition);
  fields.Optional("items", items);
}

void ScratchCardUI::OnInit(const UserData& userData) {
  AbstractAdModuleForm::OnInit(userData);
  slotList.Init(cell, layout, true);
  // Both listeners are added here and not in `OnOpen`, so that reopening the form doesn't add them
  // again.
  btnUnlock->Clicked().Listen(*this, [this] { OnUnlock(); });
  scratchCard->Erased().Listen(*this, [this](float fraction) { OnErased(fraction); });
}

void ScratchCardUI::OnOpen(const UserData& userData) {
  AbstractAdModuleForm::OnOpen(userData);
  maskImage->Object().SetActive(true);
  // The layer stays locked until the video's callback, so the card can't be scratched before then.
  scratchCard->SetScratchable(false);
  slotList.SetCount(kCellCount, true);
  unlockGo->SetActive(true);
  scratchGuideHand->Hide();
  scratchGuideHand->Object().SetActive(false);
  drawFinish = false;
  paid = false;

  DealSymbols();
  const RewardList* prizes = RewardRnds();
  // Drawn before the video, so the amount shown on the card is the one paid later. It is null when
  // the list is missing, and `OnUnlock` then refuses.
  reward = prizes ? RandomReward(*prizes) : nullptr;
  rewardText->SetText(reward ? std::to_string(reward->Num) : "");
  if (rewardIcon && reward) {
    rewardIcon->SetSprite(
        SpriteAtlasManager::Instance().GetSprite(AtlasID::NewReward, reward->ImageName));
  }
  previewText->SetText(fmt::format("刮出{0}张", kWinningCount));
  TLog::Add("scratch_show");
}

void ScratchCardUI::DealSymbols() {
  // The fill loop below ends only if the other symbols suffice: four symbols leave three others,
  // which fill at most 3 * 2 = 6 cells.
  if (items.size() < 4) {
    throw Error("The scratch card needs at least four symbols, and has {}", items.size());
  }
  iconNames.clear();
  const std::string& winner = items[Random::Range(0, static_cast<int>(items.size()))];
  iconNames.insert(iconNames.end(), kWinningCount, winner);
  std::vector<std::string> others;
  std::ranges::copy_if(items, std::back_inserter(others),
                       [&](const std::string& name) { return name != winner; });
  while (std::ssize(iconNames) < kCellCount) {
    const std::string& pick = others[Random::Range(0, static_cast<int>(others.size()))];
    // A pick that is already there twice is dropped and the loop draws again.
    if (std::ranges::count(iconNames, pick) < kMostOfAnOtherSymbol) iconNames.push_back(pick);
  }
  // Until now the winning symbols all stand at the front, so without the shuffle they would fill
  // the first cells.
  CUtility::Math::ShuffleList(iconNames);
  for (int k = 0; k < kCellCount; ++k) {
    // The flag marks the winning cells, which `Reveal` later picks out by `Selected`.
    slotList.GetSlot(k)->SetInfo(Symbol(iconNames[k]), iconNames[k] == winner);
  }
  previewImg->SetSprite(Symbol(winner));
}

void ScratchCardUI::OnUnlock() {
  // Stops before the video, so that nobody watches an ad for a card that has no prize to pay.
  if (!reward) {
    Log::Error("The scratch card has no prize: DataTables/RewardRnd.txt has none of type {}",
               static_cast<int>(AdModule()));
    return;
  }
  TLog::Add("scratch_ad_click");
  ShowVideo([] { TLog::Add("scratch_ad_success"); });
}

void ScratchCardUI::OnRewardAdCallBack() {
  Log::Info("获取刮刮卡权限！！");
  unlockGo->SetActive(false);
  scratchCard->SetScratchable(true);
  scratchGuideHand->Show(*scratchGuidePosition);
}

void ScratchCardUI::OnErased(float fraction) {
  // The guide hand goes once 5% is erased, as the player has understood by then.
  if (fraction >= kHideHandAt) scratchGuideHand->Hide();
  if (fraction >= fillCondition) OnScratchFinish();
}

void ScratchCardUI::OnScratchFinish() {
  // Reports can keep coming after the threshold is passed; only the first one starts the reveal.
  if (drawFinish) return;
  drawFinish = true;
  // Hides the whole cover, so the symbols under the parts not yet scratched show as well.
  maskImage->Object().SetActive(false);
  StartRoutine(Reveal());
}

Routine ScratchCardUI::Reveal() {
  for (int k = 0; k < kCellCount; ++k) {
    ScratchCell& symbol = *slotList.GetSlot(k);
    // Other cells are passed over without a wait, so the winning ones fade one after another at
    // steps of 0.3 seconds wherever they lie.
    if (!symbol.Selected()) continue;
    symbol.FadeOut();
    co_await Seconds(kMarkSeconds);
  }
  co_await Seconds(kPopupWait);
  PayOnce();
}

void ScratchCardUI::PayOnce() {
  if (paid || !reward) return;
  // Set before the popup opens, so that closing the form afterwards doesn't pay again.
  paid = true;
  MessageManager::Instance().GeneralRewardDialog(reward->ItemId, reward->Num, true, {}, {}, true);
}

void ScratchCardUI::OnClose(bool isShutdown, const UserData& userData) {
  AbstractAdModuleForm::OnClose(isShutdown, userData);
  // A finished card pays, even when its reveal was cut short.
  if (drawFinish && !isShutdown) PayOnce();
  scratchGuideHand->Hide();
  scratchCard->Reset();
  TLog::Add("scratch_back_btn_click");
}

}  // namespace modara
