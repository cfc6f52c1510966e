/*
 * Drives the form that lies over a plot: a next button that starts the scene, then a continue
 * button that leaves it. OnOpen sets up the first state and picks the next button's sprite by the
 * plot's name. OnClickNext starts the manager's clock, and ShowContinue, called when the plot
 * ends, swaps the buttons. OnClickContinue closes the form and lets the manager choose what opens
 * next.
 */
#include "modes/story/special_plot_ui.h"

#include <string>

#include "engine/base/log.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/ui/sorting/ui_effect_loader.h"
#include "foundation/ui/sprite_atlas_manager.h"
#include "modes/story/special_plot_manager.h"

namespace modara {

void SpecialPlotUI::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("m_continueText", m_continueText);
  fields.Required("m_continue", m_continue);
  fields.Required("m_btnNext", m_btnNext);
  fields.Required("m_leftLoader", m_leftLoader);
  fields.Required("m_rightLoader", m_rightLoader);
  fields.Handler("OnClickNext", &SpecialPlotUI::OnClickNext);
  fields.Handler("OnClickContinue", &SpecialPlotUI::OnClickContinue);
}

void SpecialPlotUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const std::string* sceneName = userData.Find<std::string>();
  if (!sceneName) {
    Log::Error("The plot form was opened without the name of its plot.");
    return Close();
  }
  // Both pulses stop before the scales go back to 1; one still running could go on writing the
  // scale beside its successor.
  for (Tween* pulse : {&continuePulse, &nextPulse}) pulse->Stop();
  m_continueText->Object().SetLocalScale(Vec3(1));
  m_btnNext->Object().SetLocalScale(Vec3(1));
  continuePulse = TweenScale(m_continueText->Object(), kPulseScale, kPulseSeconds).Yoyo();
  nextPulse = TweenScale(m_btnNext->Object(), kPulseScale, kPulseSeconds).Yoyo();
  m_continue->SetActive(false);
  m_btnNext->Object().SetActive(true);
  ShowEffect(*m_leftLoader, false);
  ShowEffect(*m_rightLoader, false);
  if (const Sprite sprite = SpriteAtlasManager::Instance().GetSprite(AtlasID::Map, *sceneName)) {
    m_btnNext->SetSprite(sprite);
  } else {
    // Not fatal: the button keeps the sprite it had and still starts the plot.
    Log::Warning("The atlas Map has no next button for the plot {}.", *sceneName);
  }
}

void SpecialPlotUI::OnClose(bool isShutdown, const UserData& userData) {
  continuePulse.Stop();
  nextPulse.Stop();
  UGuiForm::OnClose(isShutdown, userData);
}

void SpecialPlotUI::ShowContinue() {
  m_btnNext->Object().SetActive(false);
  m_continue->SetActive(true);
  ShowEffect(*m_leftLoader, true);
  ShowEffect(*m_rightLoader, true);
}

void SpecialPlotUI::ShowEffect(UIEffectLoader& loader, bool shown) {
  const Ref<SceneObject> effect = loader.EffectTrans();
  // A loader without an effect object is passed over, and the buttons work the same.
  if (!effect) return;
  effect->SetActive(shown);
  if (!shown) return;
  for (const Ref<ParticleEmitter>& emitter : effect->GetAllInChildren<ParticleEmitter>())
    emitter->Play();
}

void SpecialPlotUI::OnClickNext() {
  if (const Ref<SpecialPlotManager> manager = SpecialPlotManager::Instance) manager->PlayPlot();
  // Hidden after the first tap, since another PlayPlot would set the clock back to 0.
  m_btnNext->Object().SetActive(false);
}

void SpecialPlotUI::OnClickContinue() {
  // Closing comes first, so that this form is on its way out when Contunue opens the success form
  // or the map.
  Close();
  if (const Ref<SpecialPlotManager> manager = SpecialPlotManager::Instance) manager->Contunue();
}

}  // namespace modara
