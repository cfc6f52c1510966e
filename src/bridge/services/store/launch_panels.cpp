/*
 * Drives two launch panels: their buttons are connected once on creation, and both open with the
 * same short scaling animation. Agreeing hides the panel and signals the listeners, while closing
 * the agreement asks the engine to quit.
 */
#include "bridge/services/store/launch_panels.h"

#include "bridge/services/store/legal_pages.h"
#include "engine/core/engine.h"
#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/controls/button.h"
#include "foundation/ui/widgets/text_link_click_listener.h"

namespace modara {
namespace {

constexpr float kOpeningScale = 0.8f;
constexpr float kOpeningSeconds = 0.25f;

void PlayOpenAnim(SceneObject& panel) {
  // The panel grows from 0.8 to full size in 0.25 seconds; `OutBack` overshoots slightly before it
  // settles.
  panel.SetLocalScale(Vec3(kOpeningScale));
  TweenScale(panel, Vec3(1), kOpeningSeconds).Ease(Ease::OutBack);
}

}  // namespace

void PnlLaunchAgreement::Describe(Fields& fields) {
  fields.Required("btnClose", btnClose);
  fields.Required("btnOK", btnOK);
  fields.Required("tsAnim", tsAnim);
  fields.Required("mLinkTextEvent", mLinkTextEvent);
}

void PnlLaunchAgreement::OnCreate() {
  PlayOpenAnim(*tsAnim);
  mLinkTextEvent->Init(LegalPages::OpenLink);
  btnClose->Clicked().Listen(*this, [this] { OnBtnClose(); });
  btnOK->Clicked().Listen(*this, [this] { OnBtnOK(); });
}

void PnlLaunchAgreement::OnBtnClose() { Engine::Current().RequestQuit(); }

void PnlLaunchAgreement::OnBtnOK() {
  // Hides before it signals, so listeners find the panel already inactive.
  Object().SetActive(false);
  mAgreeCallback.Emit();
}

void PnlAgeTip::Describe(Fields& fields) {
  fields.Required("btnClose", btnClose);
  fields.Required("tsAnim", tsAnim);
}

void PnlAgeTip::OnCreate() {
  btnClose->Clicked().Listen(*this, [this] { OnBtnClose(); });
}

// Plays on each activation, because closing only deactivates the object and it can be shown again.
void PnlAgeTip::OnEnable() { PlayOpenAnim(*tsAnim); }

void PnlAgeTip::OnBtnClose() { Object().SetActive(false); }

}  // namespace modara
