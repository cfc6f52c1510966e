#pragma once

#include "engine/tween/tween.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

class UIEffectLoader;
class UiImage;
class UiRect;

/// The buttons over a special plot: next starts it, continue (shown at its end, between two bursts
/// of sparkles) leaves it. Opened with the plot's name, which picks the next button's picture from
/// the atlas Map.
class SpecialPlotUI final : public UGuiForm {
 public:
  static constexpr float kPulseScale = 1.15f;
  static constexpr float kPulseSeconds = 1.2f;

  void Describe(Fields& fields) override;

  void ShowContinue();
  void OnClickNext();
  void OnClickContinue();

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  static void ShowEffect(UIEffectLoader& loader, bool shown);

  Ref<UiRect> m_continueText;
  Ref<SceneObject> m_continue;
  Ref<UiImage> m_btnNext;
  Ref<UIEffectLoader> m_leftLoader;
  Ref<UIEffectLoader> m_rightLoader;
  Tween continuePulse;
  Tween nextPulse;
};

}  // namespace modara
