#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace modara {

class Canvas;
class CanvasScaler;
class UiRect;

/// On the root canvas: its measures, taken once when it starts, and the conversions between canvas
/// units (from the centre, y up) and screen pixels (from the bottom left).
class UIRoot final : public Component {
 public:
  static constexpr float MAX_UI_HEIGHT = 2400;

  /// The last root that came to life.
  static Ref<UIRoot> Instance() { return _instance; }

  Canvas& GetCanvas() const { return *mCanvas; }
  CanvasScaler& GetCanvasScaler() const { return *mCanvasScaler; }
  UiRect& RectTransform() const { return *mRectTransform; }

  Rect UIRect() const { return Rect::FromCorners(-mCanvasSize / 2.f, mCanvasSize / 2.f); }
  Vec2 CanvasSize() const { return mCanvasSize; }
  Vec2 CanvasStandardResolution() const;
  /// The long side over the short one.
  float CanvasRatio() const;
  float StandardCanvasRatio() const;

  Rect CanvasSafeArea() const { return mCanvasSafeArea; }
  /// The height of the unsafe band at the top.
  float CanvasSafeAreaTopDist() const { return mCanvasSize.y / 2 - mCanvasSafeArea.Max().y; }
  void ReInitSafeArea();

  /// 0 at the reference height and 1 at `MAX_UI_HEIGHT`; not clamped.
  float UIHeightLerpRate() const;

  Vec2 UIPosToScreenPos(Vec2 uiPos) const;
  Vec2 ScreenPosToUIPos(Vec2 screenPos) const;
  float UISizeToScreenSize(float sz) const;

  void DebugUIInfo(std::string_view title) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine CoCheckInitSafeArea();

  static inline Ref<UIRoot> _instance;

  Ref<Canvas> mCanvas;
  Ref<CanvasScaler> mCanvasScaler;
  Ref<UiRect> mRectTransform;
  Vec2 mCanvasSize{0};
  Rect mCanvasSafeArea;
};

}  // namespace modara
