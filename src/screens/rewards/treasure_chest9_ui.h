#pragma once

#include "foundation/util/slot_list.h"
#include "screens/rewards/abstract_ad_module_form.h"
#include "screens/rewards/chest9_ui_test.h"

namespace modara {

class Button;

/// Nine chests. Each opening of the form gives three or two chests for free, by turns; after that
/// a chest costs a rewarded ad, or one ad on the ad button buys three more. No prize comes up
/// twice in one opening. Prizes go straight into the inventory.
class TreasureChest9UI final : public AbstractAdModuleForm {
 public:
  static constexpr std::string_view kTREASURE_SHOWN_TIMES = "kTREASURE_SHOWN_TIMES";
  static constexpr int kChestCount = 9;

  void Describe(Fields& fields) override;
  AdModuleEnum AdModule() const override { return AdModuleEnum::NineBox; }

  void OnChest9UIClick(Chest9UITest& chest);
  /// Grants a prize and shows it on the chest.
  void Flop(Chest9UITest& chest);
  void ShowAllAds(bool show);
  void OnAdButtonClick();
  void OnRewardAdCallBack() override;

  int RemainLuckyTime() const { return remainLuckyTime; }

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowAdButtons(bool show);

  Ref<Button> closeButton;
  Ref<Button> adButton;
  Ref<Button> noThanksButton;
  Ref<SceneObject> titleImageThree;
  Ref<SceneObject> titleImageTwo;
  int luckyTime = 3;
  int remainLuckyTime = 0;
  int flopCount = 0;
  Ref<Chest9UITest> temp;
  Ref<SceneObject> root;
  SlotList<Chest9UITest> chestUIs;
  RewardList rewards;
};

}  // namespace modara
