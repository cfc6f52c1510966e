#include "engine/ui/world_cover.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace modara {
namespace {

/// How far an edge may fall short of the canvas's, in world units, and still cover it.
constexpr float kSlack = 1e-3f;

struct Extent {
  Vec2 low;
  Vec2 high;
  bool upright;
};

Extent ExtentOf(const UiRect& rect) {
  const auto corners = rect.WorldCorners();
  Extent bounds{Vec2(corners[0]), Vec2(corners[0]), true};
  for (const Vec3& corner : corners) {
    bounds.low = glm::min(bounds.low, Vec2(corner));
    bounds.high = glm::max(bounds.high, Vec2(corner));
  }
  // Upright when every corner lies on an edge of the bounds.
  for (const Vec3& corner : corners) {
    const bool onX =
        std::abs(corner.x - bounds.low.x) < kSlack || std::abs(corner.x - bounds.high.x) < kSlack;
    const bool onY =
        std::abs(corner.y - bounds.low.y) < kSlack || std::abs(corner.y - bounds.high.y) < kSlack;
    bounds.upright = bounds.upright && onX && onY;
  }
  return bounds;
}

}  // namespace

std::optional<int> WorldCover::HidingOrder() const {
  const Ref<Graphic> graphic = Object().Get<Graphic>();
  const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
  if (!graphic || !graphic->IsShown() || !canvas || !canvas->GetCamera()) return std::nullopt;

  float alpha = graphic->Alpha();
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>()) alpha *= group->Alpha();
    if (object->Get<Mask>()) return std::nullopt;
  }
  if (alpha < kHidingAlpha) return std::nullopt;

  const Extent cover = ExtentOf(graphic->GetRect());
  const Extent screen = ExtentOf(canvas->Top().GetRect());
  const bool covers = cover.upright && cover.low.x <= screen.low.x + kSlack &&
                      cover.low.y <= screen.low.y + kSlack &&
                      cover.high.x >= screen.high.x - kSlack &&
                      cover.high.y >= screen.high.y - kSlack;
  if (!covers) return std::nullopt;
  return canvas->GetCamera()->Order();
}

void WorldCover::OnEnable() { Systems::Get<UiSystem>().Add(*this); }
void WorldCover::OnDisable() { Systems::Get<UiSystem>().Remove(*this); }

}  // namespace modara
