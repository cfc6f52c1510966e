/*
 * Measures the root canvas at its start, then looks for the device's safe area over several frames
 * and stores it in canvas units. The conversions rest on that stored canvas size but ask for the
 * screen size afresh at each call.
 */
#include "foundation/ui/ui_root.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace modara {
namespace {

constexpr int kSafeAreaLooks = 10;

Vec2 ScreenSize() { return Engine::Current().ScreenSize(); }

// Independent of orientation: 1080 by 2160 and 2160 by 1080 both give 2.
float RatioOf(Vec2 size) { return std::max(size.x, size.y) / std::min(size.x, size.y); }

bool IsSafeAreaKnown() {
  const Rect area = Device::SafeArea();
  // NaN in one of these fields marks an area that isn't known yet.
  return !std::isnan(area.x) && !std::isnan(area.width) && !std::isnan(area.height);
}

std::string Words(Vec2 pair) { return fmt::format("({}, {})", pair.x, pair.y); }

std::string Words(const Rect& rect) { return Words(rect.Min()) + ", " + Words(rect.Size()); }

}  // namespace

void UIRoot::OnCreate() {
  _instance = this;
  mRectTransform = UiRect::Of(Object());
  mCanvas = Object().Get<Canvas>();
  mCanvasScaler = Object().Get<CanvasScaler>();
}

void UIRoot::OnStart() {
  // UIPosToScreenPos and UISizeToScreenSize divide by this size, which is zero until now, so they
  // need the start to have run.
  mCanvasSize = mRectTransform->Size();
  StartRoutine(CoCheckInitSafeArea());
}

Routine UIRoot::CoCheckInitSafeArea() {
  // The whole canvas counts as usable while the device has no answer.
  mCanvasSafeArea = UIRect();
  for (int look = 0; look < kSafeAreaLooks; ++look) {
    if (IsSafeAreaKnown()) {
      ReInitSafeArea();
      break;
    }
    // The wait gives the device another frame to supply the area before the next look.
    co_await NextFrame();
  }
  if (!IsSafeAreaKnown()) Log::Error("UIRoot InitSafeArea Failed!");
}

void UIRoot::ReInitSafeArea() {
  const Rect pixels = Device::SafeArea();
  // Both spaces have y pointing up, so the lower corner stays the lower one.
  mCanvasSafeArea = IsSafeAreaKnown() ? Rect::FromCorners(ScreenPosToUIPos(pixels.Min()),
                                                          ScreenPosToUIPos(pixels.Max()))
                                      : UIRect();
}

Vec2 UIRoot::CanvasStandardResolution() const { return mCanvasScaler->ReferenceSize(); }

float UIRoot::CanvasRatio() const { return RatioOf(mCanvasSize); }

float UIRoot::StandardCanvasRatio() const { return RatioOf(CanvasStandardResolution()); }

float UIRoot::UIHeightLerpRate() const {
  const float reference = CanvasStandardResolution().y;
  // With a reference height of 1920, a canvas of 2160 gives 240 / 480 = 0.5. The reference must
  // differ from MAX_UI_HEIGHT, or the divisor is zero.
  return (mCanvasSize.y - reference) / (MAX_UI_HEIGHT - reference);
}

Vec2 UIRoot::UIPosToScreenPos(Vec2 uiPos) const {
  // Adding half the canvas moves the origin from the centre to the bottom left. On a canvas of
  // 1080 by 1920 and a screen of 540 by 960, (0, 0) becomes (270, 480).
  return (uiPos + mCanvasSize * 0.5f) / mCanvasSize * ScreenSize();
}

Vec2 UIRoot::ScreenPosToUIPos(Vec2 screenPos) const {
  // The inverse of UIPosToScreenPos: with the same sizes, pixel (0, 0) becomes (-540, -960).
  return mCanvasSize * (screenPos / ScreenSize()) - mCanvasSize * 0.5f;
}

// Uses the widths alone, so it suits lengths on either axis only while both are scaled alike.
float UIRoot::UISizeToScreenSize(float sz) const { return ScreenSize().x / mCanvasSize.x * sz; }

void UIRoot::DebugUIInfo(std::string_view title) const {
  Log::Info(
      "{}: Screen Size: {}Screen.safeArea: {}CanvasSize Size: {}CanvasStandardResolution Size: {}"
      "UIRect: {}CanvasSafeArea: {}CanvasSafeAreaTopDist: ({})",
      title, Words(ScreenSize()), Words(Device::SafeArea()), Words(mCanvasSize),
      Words(CanvasStandardResolution()), Words(UIRect()), Words(mCanvasSafeArea),
      CanvasSafeAreaTopDist());
}

}  // namespace modara
