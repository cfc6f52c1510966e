#pragma once

#include <map>
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/util/slot_list.h"
#include "screens/rewards/abstract_ad_module_form.h"
#include "screens/rewards/chest_cell.h"

namespace modara {

/// Three chests: they show prizes, close, shuffle and come to rest, and then each opens for a
/// rewarded ad, up to `OpenNum` in one opening of the form. An opened chest pays a prize drawn then
/// from those not drawn yet, not the one that it showed. Prizes go straight into the inventory.
class OpenChestDialog final : public AbstractAdModuleForm {
 public:
  static constexpr int BALL_COUNT = 3;

  void Describe(Fields& fields) override;
  AdModuleEnum AdModule() const override { return AdModuleEnum::OpenChest; }

  void OnChestOpen(ChestCell& cell);
  void OnRewardAdCallBack() override;

  ChestBallStatus Stage() const { return ballStatus; }
  int OpenedCount() const { return Opened; }

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void OnFrame() override;
  void EnterStage();
  Routine DoMoving();
  ChestCell& Chest(int index) const { return *slotList.GetSlot(index); }

  Ref<ChestCell> chestCell;
  Ref<SceneObject> root;
  std::vector<Ref<SceneObject>> chestPos;
  std::vector<Ref<SceneObject>> rotationPos;
  Ref<SceneObject> choose;
  SlotList<ChestCell> slotList;
  ChestBallStatus ballStatus = ChestBallStatus::None;
  int status = 0;
  float toggle = 0;
  std::map<ChestBallStatus, float> stepsDuraing;
  Ref<ChestCell> m_chestCell;
  RewardList rewardList;
  int OpenNum = 1;
  int Opened = 0;
  Tween choosePulse;
};

}  // namespace modara
