#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace modara {

/// Carries points from the world through the screen into the UI. The conversions into a rectangle
/// give nothing when the camera's ray misses its plane.
struct TransformUtility {
  /// The current mode's camera, which its manager sets.
  static inline Ref<Camera> ScenceCamera;
  /// The UI's camera, which the procedures set.
  static inline Ref<Camera> UGUICamera;

  static Vec2 WorldToScreenPoint(Vec3 worldPoint) {
    return WorldToScreenPoint(*ScenceCamera, worldPoint);
  }
  static Vec2 WorldToScreenPoint(const Camera& cam, Vec3 worldPoint) {
    return cam.WorldToScreen(worldPoint);
  }

  static std::optional<Vec3> ScreenPointToWorldPointInRectangle(const UiRect& rect,
                                                                Vec2 screenPoint,
                                                                const Camera& cam = *UGUICamera) {
    return rect.ScreenToWorld(screenPoint, cam);
  }
  static std::optional<Vec2> ScreenPointToLocalPointInRectangle(const UiRect& rect,
                                                                Vec2 screenPoint,
                                                                const Camera& cam = *UGUICamera) {
    return rect.ScreenToLocal(screenPoint, cam);
  }
};

}  // namespace modara
