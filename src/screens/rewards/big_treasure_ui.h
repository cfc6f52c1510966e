#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "screens/rewards/abstract_ad_module_form.h"

namespace modara {

class Button;
class ClipPlayer;
class Text;
class UiImage;

/// A girl offers a big box that a rewarded ad opens; its prize comes up in the reward popup. A box
/// that was paid for pays even if the form closes before the popup.
class BigTreasureUI final : public AbstractAdModuleForm {
 public:
  void Describe(Fields& fields) override;
  AdModuleEnum AdModule() const override { return AdModuleEnum::BigBox; }

  void OnClickOpen();
  void OnClickNoThanks();
  void SetActive(bool show);
  void OnRewardAdCallBack() override;

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void PayOnce();

  Ref<UiImage> headImage;
  Ref<SceneObject> talkImage;
  Ref<Text> tipsText;
  Ref<ClipPlayer> boxAnimation;
  Ref<Button> NoButton;
  Ref<Button> OpenButton;
  Ref<SceneObject> starEffect;
  Ref<SceneObject> lightEffect;
  std::vector<int> tipsTexts = {5013, 5014};
  /// The box has been paid for, and its prize not yet handed to the popup.
  bool owed = false;
  Tween greeting;
};

}  // namespace modara
