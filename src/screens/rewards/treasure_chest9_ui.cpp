/*
 * Runs a round of nine chests, some free and the rest paid for with videos. `OnOpen` sets the free
 * count and copies the prize table into a pool; each click goes through `OnChest9UIClick` to
 * `Flop`, directly or after a video. `remainLuckyTime` ties it together: it decides whether a
 * click is free and when the ad buttons and ad icons appear.
 */
#include "screens/rewards/treasure_chest9_ui.h"

#include <algorithm>

#include <fmt/core.h>

#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "foundation/data/proxies/item_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/ui/sprite_atlas_manager.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

constexpr std::string_view kChestPosition = "rewardad_treasurechest9ui";

int Level() { return ProxyManager::UserProxy()->Level(); }

}  // namespace

void TreasureChest9UI::Describe(Fields& fields) {
  AbstractAdModuleForm::Describe(fields);
  fields.Required("closeButton", closeButton);
  fields.Required("adButton", adButton);
  fields.Required("noThanksButton", noThanksButton);
  fields.Required("titleImageThree", titleImageThree);
  fields.Required("titleImageTwo", titleImageTwo);
  fields.Optional("luckyTime", luckyTime);
  fields.Required("temp", temp);
  fields.Required("root", root);
}

void TreasureChest9UI::OnInit(const UserData& userData) {
  AbstractAdModuleForm::OnInit(userData);
  chestUIs.Init(temp, root, true);
}

void TreasureChest9UI::OnOpen(const UserData& userData) {
  AbstractAdModuleForm::OnOpen(userData);
  TLog::open_treasure_chest("show", Level() - 1, 1);

  const int shown = GameEntry::Setting->GetInt(kTREASURE_SHOWN_TIMES, 0);
  // The parity of the stored count picks the turn: 0 earlier openings give three free chests, 1
  // gives two, 2 gives three again.
  remainLuckyTime = shown % 2 == 1 ? 2 : 3;
  GameEntry::Setting->SetInt(kTREASURE_SHOWN_TIMES, shown + 1);
  GameEntry::Setting->Save();
  titleImageThree->SetActive(remainLuckyTime == 3);
  titleImageTwo->SetActive(remainLuckyTime == 2);

  flopCount = 0;
  const RewardList* all = RewardRnds();
  // This is a copy because `Flop` removes drawn prizes from it; the shared table has to stay whole
  // for the next opening.
  rewards = all ? *all : RewardList();

  chestUIs.SetCount(kChestCount, true);
  for (int i = 0; i < kChestCount; ++i) {
    Chest9UITest& chest = *chestUIs.GetSlot(i);
    chest.onClick = [this](Chest9UITest& clicked) { OnChest9UIClick(clicked); };
    chest.Flop();
  }
  // The last opening may have left them on.
  ShowAllAds(false);
  // The form can open many times; without the clearing, each opening would add one more listener
  // and a click would run them all.
  adButton->Clicked().Clear();
  adButton->Clicked().Listen(*this, [this] { OnAdButtonClick(); });
  ShowAdButtons(false);
  TLog::reward_click("box", Level());
}

void TreasureChest9UI::OnChest9UIClick(Chest9UITest& chest) {
  // A chest waits for its video, and nothing else opens meanwhile.
  if (chest.IsFloped() || WaitsForVideo()) return;
  TLog::open_treasure_chest("click", Level(), 1);
  if (remainLuckyTime > 0) {
    Flop(chest);
  } else {
    // The video ends later, when the chest may be gone or already open, so both are checked again
    // before it is opened.
    ShowVideoFor(std::string(kChestPosition), [this, target = Ref<Chest9UITest>(&chest)] {
      if (target && !target->IsFloped()) Flop(*target);
    });
  }
  // Checked after the flop, so the icons appear as soon as the last free chest has been opened.
  if (remainLuckyTime <= 0) ShowAllAds(true);
}

void TreasureChest9UI::Flop(Chest9UITest& chest) {
  // A failed draw leaves before anything changes: no prize is granted and no free chest is used
  // up.
  const DRRewardRnd* prize = RandomReward(rewards);
  if (!prize) {
    Log::Error(
        "The nine chests have run out of prizes: DataTables/RewardRnd.txt needs {} of type {}",
        kChestCount, static_cast<int>(AdModule()));
    return;
  }
  // The row leaves the pool, which keeps a prize from coming twice; `prize` points to the row and
  // not into the list, so it stays usable.
  std::erase(rewards, prize);
  ProxyManager::ItemProxy()->AddItem(prize->ItemId, prize->Num);
  chest.Flop(SpriteAtlasManager::Instance().GetSprite(AtlasID::NewReward, prize->ImageName),
             fmt::format("x{}", prize->Num));
  // A chest opened by its own video arrives here with 0, and 0 - 1 is raised back to 0.
  remainLuckyTime = std::max(0, std::min(remainLuckyTime - 1, luckyTime));
  ++flopCount;
  // After three free chests the count is 0 and six are left, so the buttons show; after the ninth
  // there is nothing to buy.
  ShowAdButtons(flopCount < kChestCount && remainLuckyTime == 0);
  chest.PlayAnimation();
}

void TreasureChest9UI::ShowAllAds(bool show) {
  for (int i = 0; i < kChestCount; ++i) {
    if (const Ref<Chest9UITest> chest = chestUIs.GetSlot(i)) chest->ShowAdIcon(show);
  }
}

void TreasureChest9UI::OnAdButtonClick() { ShowVideo(); }

void TreasureChest9UI::OnRewardAdCallBack() {
  // The count is set, not added to, and it is the same whether the opening began with two or
  // three.
  remainLuckyTime = luckyTime;
  ShowAdButtons(false);
  ShowAllAds(false);
}

void TreasureChest9UI::ShowAdButtons(bool show) {
  adButton->Object().SetActive(show);
  noThanksButton->Object().SetActive(show);
}

}  // namespace modara
