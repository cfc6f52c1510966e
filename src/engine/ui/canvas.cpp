/*
 * Turns a canvas's graphics into one entry of a camera's draw queue, and keeps a top canvas fitted
 * to its camera. `Submit` first rejects a canvas that the view can't see, then refills the batcher
 * through `WalkCanvas` and queues its drawing. An inner canvas takes camera, layer, scale and fog
 * from `Top()`, but uses its own sorting order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/drawing/ui_batcher.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprites/atlas.h"
#include "engine/ui/ui_system.h"

namespace modara {
namespace {

/// Less than this rounds to nothing in eight bits.
constexpr float kFaintestAlpha = 0.002f;

/// Labels may stick out of a world canvas, so its sphere is this much wider than its rectangle.
constexpr float kCullingSlack = 2;

// Tests a sphere around the rectangle. A 3 by 4 canvas has a diagonal of 5, so its radius is 5 / 2
// * 2 = 5. One without size can't be judged this way and counts as in sight.
bool IsOutOfSight(const UiRect& rect, const View& view) {
  const std::array<Vec3, 4> corners = rect.WorldCorners();
  const float radius = glm::distance(corners[0], corners[2]) / 2 * kCullingSlack;
  return radius > 0 && !view.SeesSphere((corners[0] + corners[2]) / 2.f, radius);
}

void AddGraphic(const CanvasNode& node, float opacity, UiBatcher& batcher) {
  const Ref<Graphic> graphic = node.object.Get<Graphic>();
  if (!graphic || !graphic->IsShown()) return;
  const UiMesh& mesh = graphic->Mesh();
  const UiTint tint{node.tint.WithAlpha(node.tint.a * opacity), node.gray || graphic->IsGray()};
  if (const UiMesh* stencil = graphic->Stencil()) {
    batcher.Add(mesh, node.placement, tint, node.clip.Shaped(*stencil, node.placement));
  } else {
    batcher.Add(mesh, node.placement, tint, node.clip);
  }
}

}  // namespace

Canvas::Canvas() : batcher(std::make_unique<UiBatcher>()) {}
Canvas::~Canvas() = default;

void Canvas::Describe(Fields& fields) {
  fields.Optional("camera", camera);
  fields.Optional("distance", distance);
  fields.Optional("sortingOrder", sortingOrder);
}

const Canvas& Canvas::Top() const {
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
  return outer ? outer->Top() : *this;
}

float Canvas::ScaleFactor() const {
  const Canvas& top = Top();
  const Ref<CanvasScaler> scaler = top.Object().Get<CanvasScaler>();
  return top.camera && scaler ? scaler->ScaleFor(top.camera->GetView().pixelSize) : 1;
}

void Canvas::FitToCamera() {
  if (!camera || &Top() != this) return;
  const View view = camera->GetView();
  const float scale = ScaleFactor();
  // Keeps the canvas between the clip planes: with planes at 1 and 101, a distance of 100 becomes
  // 51.
  const float depth = std::min(distance, (view.lens.nearClip + view.lens.farClip) / 2);
  const Ref<SceneObject> parent = Object().Parent();
  GetRect().SetSize(view.pixelSize / scale);
  Atlas::SetScreenScale(scale);
  Object().SetPosition(view.position + view.forward * depth);
  Object().SetRotation(camera->Object().Rotation());
  // Dividing by the parent's scale cancels it, so that one canvas unit covers `scale` pixels
  // whatever the parent's scale is.
  Object().SetLocalScale(view.PixelSizeAt(depth) * scale /
                         (parent ? parent->WorldScale() : Vec3(1)));
}

void Canvas::OnEnable() {
  SetShown(true);
  Systems::Get<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
  SetShown(false);
  Systems::Get<UiSystem>().Remove(*this);
}

void Canvas::Submit(DrawQueue& queue) {
  const Canvas& top = Top();
  const View& view = queue.View();
  if (!view.Sees(top.Object().GetLayer())) return;
  if (!top.camera && IsOutOfSight(top.GetRect(), view)) return;

  const Mat4 canvasToClip = view.viewProjection * top.Object().WorldMatrix();
  batcher->Clear(canvasToClip, view.pixelSize);
  const float opacity = top.camera ? 1 : 1 - queue.FogAt(top.Object().Position());
  WalkCanvas(*this, [&](const CanvasNode& node) {
    // Children inherit this alpha, so the whole branch is skipped.
    if (node.tint.a * opacity < kFaintestAlpha) return false;
    AddGraphic(node, opacity, *batcher);
    return true;
  });
  if (batcher->DrawCount() == 0) return;
  // The callback reads the batcher through `this`, so the canvas and its batch must last until the
  // queue has run it.
  queue.AddSorted(
      sortingOrder, top.Object().Position(),
      [this, depth = top.camera ? DepthUse::None : DepthUse::Test] { batcher->Draw(depth); });
}

void CanvasScaler::Describe(Fields& fields) { fields.Optional("reference", reference); }

// The smaller ratio wins: 750 by 2000 pixels against 375 by 812 give min(2, 2.46) = 2, hence a
// canvas of 375 by 1000 units.
float CanvasScaler::ScaleFor(Vec2 pixels) const {
  return std::min(pixels.x / reference.x, pixels.y / reference.y);
}

}  // namespace modara
