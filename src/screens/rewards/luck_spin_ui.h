#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "screens/rewards/abstract_ad_module_form.h"

namespace modara {

class Button;
class ClipPlayer;
class GameProcess;
class SpinCellTest;
class Text;

/// The lucky wheel: eight prize cells under a fixed pointer. The first spin ever is free, every
/// later one costs a rewarded ad, and every fourth lands on the gift, which pays coins. The count
/// of spins is stored as each spin starts, so it survives a restart in mid-spin.
///
/// The prize list must hold one row for each cell, in cell order, one of them the gift; the wheel
/// refuses to spin on any other.
class LuckSpinUI final : public AbstractAdModuleForm {
 public:
  static constexpr int TimesToGetGift = 4;
  static constexpr int GiftItemId = 1001;
  static constexpr float CursorMoveAngle = 90;
  static constexpr std::string_view kHAS_SPIN_TIMES = "kHAS_SPIN_TIMES";

  void Describe(Fields& fields) override;
  AdModuleEnum AdModule() const override { return AdModuleEnum::LuckySpin; }

  void OnClickSpinFree();
  void OnClickSpin();
  void OnClickClose();

  void OnRewardAdCallBack() override;

  /// The wheel's angle about z, from 0 to 360.
  float WheelAngle() const;

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void OnFrame() override;

  /// Whether every prize that a spin can draw has a cell to stop in; says why not in the log.
  bool CanSpin() const;
  void spinAfterAd();
  Routine StartLuckySpin(const DRRewardRnd* prize);
  void FinishSpin();
  void WinGift(const DRRewardRnd& row);
  /// Opens the popup for a row; the gift pays coins.
  void Pay(const DRRewardRnd& row, std::function<void()> closeAction);
  void RefreshGiftState(bool animate);
  void TickCursor();

  std::vector<Ref<SpinCellTest>> SpinCells;
  Ref<Button> BottomSpinButton;
  Ref<Button> FreeButton;
  Ref<Button> NoThanksButton;
  Ref<SceneObject> rotateTrans;
  Ref<SceneObject> cursor;
  Ref<Text> timesText;
  Ref<GameProcess> gameProcess;
  Ref<SceneObject> giftAnimationGO;
  Ref<ClipPlayer> giftAnimation;

  int64_t startSpinTime = 0;
  float spinMoveOneStepTime = 0;
  Ref<SpinCellTest> spinCell;
  int totalSpinTimes = 0;
  const DRRewardRnd* giftReward = nullptr;
  bool isFromMainUI = false;
  int rewardNum = 0;
  bool spinning = false;
  /// The prize of the spin under way until the popup has been asked to pay it.
  const DRRewardRnd* owed = nullptr;
  Quat lastRotateAngle{1, 0, 0, 0};

  Tween finalTurn;
  Tween cellPulse;
  Tween cursorTick;
};

}  // namespace modara
