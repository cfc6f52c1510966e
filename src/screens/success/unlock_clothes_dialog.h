#pragma once

#include "foundation/ui/ugui_form.h"
#include "screens/common/rewarded_ad_gate.h"

namespace modara {

class UIDepth;
class UiImage;

/// Shows the clothes that a completed theme brings. They come with the level progress, so the
/// rewarded ad of the claim button grants nothing itself. Closing leads to the next level.
class UnlockClothesDialog final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void OnClaimClick();
  void OnClickClose();

  Ref<UiImage> cloth;
  Ref<SceneObject> item;
  Ref<UIDepth> depth;
  RewardedAdGate adGate;
};

}  // namespace modara
