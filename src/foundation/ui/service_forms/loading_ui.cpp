/*
 * Turns the `loading` object from `OnOpen` until `OnClose`. Apart from that, `CoTimerClose` is a
 * routine that waits 20 s and then closes the form.
 */
#include "foundation/ui/service_forms/loading_ui.h"

#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"

namespace modara {
namespace {

// A whole turn ends at the angle where it began, so with linear easing the loop shows no seam. The
// speed is 360 / 5 = 72 degrees a second.
constexpr Vec3 kTurn{0, 0, -360};
constexpr float kTurnSeconds = 5;
constexpr float kTimeOutSeconds = 20;

}  // namespace

void LoadingUI::Describe(Fields& fields) { fields.Required("loading", loading); }

Routine LoadingUI::CoTimerClose() {
  co_await Seconds(kTimeOutSeconds);
  Close();
  mStopCorout = {};
}

void LoadingUI::ResetCorout() { std::exchange(mStopCorout, {}).Stop(); }

void LoadingUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  turning = TweenSpin(*loading, kTurn, kTurnSeconds).Ease(Ease::Linear).Loop().Unscaled();
}

void LoadingUI::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  turning.Stop();
}

}  // namespace modara
