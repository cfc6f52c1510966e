#pragma once

#include "engine/tween/tween.h"
#include "foundation/ui/payloads/fade_in_out_ui_data.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

class IrisImage;

/// Covers the screen, uncovers it again and closes itself. Its user data is a `FadeInOutUIData`.
class FacdeInOutUI final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

  void StartFade();

 protected:
  void OnCreate() override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void SetSlider(float value);
  void Run(std::function<void()> FadeInOutUIData::*callback) const;

  Ref<IrisImage> fadeImg;
  std::shared_ptr<FadeInOutUIData> fadeData;
  Tween fade;
};

}  // namespace modara
