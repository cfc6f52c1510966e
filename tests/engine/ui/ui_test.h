#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

MATCHER_P(IsRect, expected, testing::PrintToString(expected)) {
  return glm::distance(arg.Min(), expected.Min()) + glm::distance(arg.Max(), expected.Max()) <
         0.01f;
}

/// A black screen of 400 x 800 pixels under a canvas of 200 x 400 units.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    engine->SetScreenSize({400, 800});
    canvas = Build(R"({"layer": "UI", "children": [
        {"name": "camera", "components": {"Camera":
            {"orthographic": true, "clear": "color", "layers": ["UI"]}}},
        {"name": "canvas", "components":
            {"Canvas": {"camera": "camera"}, "CanvasScaler": {"reference": [200, 400]}}}]})")
                 .Find("canvas");
  }

  /// Puts objects, written as a JSON list without its brackets, on the canvas and lays them out.
  void Show(const std::string& children) {
    Build(R"({"components": {"UiRect": {"anchor": "fill"}}, "children": [)" + children + "]}",
          canvas);
    RunFrames(1);
  }

  SceneObject& Named(std::string_view name) const { return *canvas->FindDescendant(name); }
  template <class T>
  T& On(std::string_view name) const {
    return *Named(name).Get<T>();
  }
  Rect AreaOf(std::string_view name) const { return On<UiRect>(name).AreaInParent(); }

  /// The pixel at a point given in canvas units from the centre.
  static Vec2 Pixel(Vec2 point) { return point * 2.f + Vec2(200, 400); }

  void Finger(TouchPhase phase, Vec2 point) {
    Input::PushTouch(phase, Pixel(point));
    RunFrames(1);
  }

  void Tap(Vec2 point) {
    Finger(TouchPhase::Began, point);
    Finger(TouchPhase::Ended, point);
  }

  void Swipe(Vec2 from, Vec2 to) {
    Finger(TouchPhase::Began, from);
    for (const float t : {0.25f, 0.5f, 0.75f, 1.f}) Finger(TouchPhase::Moved, Lerp(from, to, t));
    Finger(TouchPhase::Ended, to);
  }

  Ref<SceneObject> canvas;
};

}  // namespace modara
