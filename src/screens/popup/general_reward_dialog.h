#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "foundation/ui/ugui_form.h"
#include "screens/popup/general_reward_data.h"

namespace modara {

class Text;
class UiImage;

/// Shows one prize over an optional dark mask, and puts it into the inventory when it closes. Its
/// user data is a `GeneralRewardData`, which `MessageManager::GeneralRewardDialog` makes.
class GeneralRewardDialog final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

  /// Runs the click action, then closes.
  void OnClickGet();

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  Routine CloseSoon();

  Ref<UiImage> imgIcon;
  Ref<UiImage> Mask;
  Ref<SceneObject> container;
  Ref<Text> textCount;
  std::shared_ptr<GeneralRewardData> generalRewardData;
  Tween maskFade;
  Tween popIn;
};

}  // namespace modara
