/*
 * Counts frames and, once more than FrameInternal seconds have passed, writes their average rate
 * to the label.
 */
#include "screens/debug/show_fps.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace modara {

void ShowFPS::Describe(Fields& fields) {
  fields.Required("fpsText", fpsText);
  fields.Required("udpDelayLabel", udpDelayLabel);
  fields.Optional("isShowUDPDelay", isShowUDPDelay);
  fields.Optional("udpDelayText", udpDelayText);
}

void ShowFPS::OnStart() {
  // Starts the first sample here, not at the clock's zero.
  lastFrame = Time::Real();
  fpsText->SetText("FPS:0");
  udpDelayLabel->SetText(udpDelayText);
  udpDelayLabel->Object().SetActive(isShowUDPDelay);
}

void ShowFPS::OnFrame() {
  ++mFramer;
  const double now = Time::Real();
  if (now <= lastFrame + FrameInternal) return;
  // 31 frames in 0.52 s give 59.6, shown as 59 because the cast drops the fraction.
  fps = static_cast<float>(mFramer / (now - lastFrame));
  mFramer = 0;
  lastFrame = now;
  fpsText->SetText("FPS:" + std::to_string(static_cast<int>(fps)));
}

}  // namespace modara
