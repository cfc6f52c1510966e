#pragma once

#include <string>
#include <vector>

#include "foundation/util/slot_list.h"
#include "screens/rewards/abstract_ad_module_form.h"
#include "screens/rewards/scratch_cell.h"

namespace modara {

class Button;
class ScratchLayer;
class Text;
class UiImage;

/// A card of nine symbols under a cover that a rewarded ad lets the player rub away. Once
/// `fillCondition` of it is gone, the three matching symbols are marked and the prize, drawn when
/// the card opened, comes up in the reward popup. A finished card pays even if the form closes
/// before the popup.
class ScratchCardUI final : public AbstractAdModuleForm {
 public:
  static constexpr int kCellCount = 9;
  static constexpr int kWinningCount = 3;

  void Describe(Fields& fields) override;
  AdModuleEnum AdModule() const override { return AdModuleEnum::Scratch; }

  void OnUnlock();
  void OnRewardAdCallBack() override;
  void OnScratchFinish();

  /// The nine symbols of this opening, in cell order.
  const std::vector<std::string>& IconNames() const { return iconNames; }
  const DRRewardRnd* Reward() const { return reward; }

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void DealSymbols();
  void OnErased(float fraction);
  Routine Reveal();
  void PayOnce();

  Ref<UiImage> maskImage;
  Ref<SceneObject> layout;
  Ref<ScratchCell> cell;
  Ref<Button> btnUnlock;
  Ref<SceneObject> unlockGo;
  Ref<Text> previewText;
  Ref<UiImage> previewImg;
  Ref<Text> rewardText;
  /// Optional: the prize's picture beside its count.
  Ref<UiImage> rewardIcon;
  Ref<ScratchGuideHand> scratchGuideHand;
  float fillCondition = 0.8f;
  Ref<ScratchLayer> scratchCard;
  Ref<SceneObject> scratchGuidePosition;
  SlotList<ScratchCell> slotList;
  std::vector<std::string> items = {"bag", "clothes", "glasses", "shoes", "trousers"};
  std::vector<std::string> iconNames;
  const DRRewardRnd* reward = nullptr;
  bool drawFinish = false;
  /// The finished card's prize has gone to the popup.
  bool paid = false;
};

}  // namespace modara
