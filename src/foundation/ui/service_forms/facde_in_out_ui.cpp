/*
 * Plays a full-screen transition by animating one float, the opening of an `IrisImage`, from wide
 * to nothing and back. `OnOpen` takes the payload and starts the sequence, which runs the
 * payload's two callbacks on its way and then closes the form; `OnClose` stops it and gives the
 * payload up.
 */
#include "foundation/ui/service_forms/facde_in_out_ui.h"

#include "engine/base/guard.h"
#include "engine/scene/fields.h"
#include "foundation/ui/service_forms/iris_image.h"

namespace modara {
namespace {

constexpr float kWideOpen = 500;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCoveredSeconds = 0.15f;

}  // namespace

void FacdeInOutUI::Describe(Fields& fields) { fields.Required("fadeImg", fadeImg); }

void FacdeInOutUI::OnCreate() { Object().SetActive(false); }

void FacdeInOutUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Without a payload the fade still plays, only with no callbacks.
  fadeData = userData.Or<std::shared_ptr<FadeInOutUIData>>(nullptr);
  StartFade();
}

void FacdeInOutUI::StartFade() {
  Object().SetActive(true);
  SetSlider(kWideOpen);
  const auto set = [this](float value) { SetSlider(value); };
  fade.Stop();
  // 0.5 s to cover, 0.15 s held and 0.5 s to uncover: about 1.15 s in all.
  fade = Sequence(*this)
             .Then(TweenValue(*this, kWideOpen, 0, kFadeSeconds, set))
             .Call([this] { Run(&FadeInOutUIData::CloseCallback); })
             .Wait(kCoveredSeconds)
             .Then(TweenValue(*this, 0.f, kWideOpen, kFadeSeconds, set))
             .OnComplete([this] {
               // This comes before `Close`, since `OnClose` takes the payload away.
               Run(&FadeInOutUIData::FinishCallback);
               Close();
             });
}

void FacdeInOutUI::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  fade.Stop();
  // The member is emptied as well, so that a later `Run` finds null and returns.
  ReferencePool::Release(std::exchange(fadeData, nullptr));
}

void FacdeInOutUI::SetSlider(float value) {
  fadeImg->EditMaterial().SetFloat(IrisImage::kOpening, value);
}

void FacdeInOutUI::Run(std::function<void()> FadeInOutUIData::*callback) const {
  if (!fadeData) return;
  // A copy, since the callback may close the form and so clear the payload. Whatever it does, the
  // screen must not stay covered.
  if (const std::function<void()> call = (*fadeData).*callback) Guarded(call);
}

}  // namespace modara
