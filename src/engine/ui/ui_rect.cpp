#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/insets.h"

namespace modara {
namespace {

struct StretchPreset {
  std::string_view name;
  Vec2 min, max, pivot;
};

const StretchPreset kStretchPresets[] = {
    {"fill", {0, 0}, {1, 1}, {0.5f, 0.5f}},        {"fillX", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"fillY", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}}, {"fillTop", {0, 1}, {1, 1}, {0.5f, 1}},
    {"fillBottom", {0, 0}, {1, 0}, {0.5f, 0}},     {"fillLeft", {0, 0}, {0, 1}, {0, 0.5f}},
    {"fillRight", {1, 0}, {1, 1}, {1, 0.5f}}};

Ref<Camera> CameraOf(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetInParents<Canvas>();
  return canvas ? canvas->GetCamera() : nullptr;
}

}  // namespace

UiRect& UiRect::Of(SceneObject& object) {
  if (const Ref<UiRect> existing = object.Get<UiRect>()) return *existing;
  auto filling = std::make_unique<UiRect>();
  filling->anchorMin = Vec2(0);
  filling->anchorMax = Vec2(1);
  auto& added = static_cast<UiRect&>(object.Add(std::move(filling)));
  added.OnFieldsSet();
  return added;
}

void UiRect::Describe(Fields& fields) {
  fields.Shorthand("anchor", [this](const JsonView& name) { ReadAnchor(name); });
  fields.Optional("anchorMin", anchorMin);
  fields.Optional("anchorMax", anchorMax);
  fields.Optional("pivot", pivot);
  fields.Optional("size", sizeDelta);
  fields.Shorthand("pos", [this](const JsonView& pos) { SetAnchoredPosition(pos.As<Vec2>()); });
  fields.Shorthand("margin", [this](const JsonView& margin) { ReadMargin(margin); });
  // Not for content: it is how a copy learns the anchored position of its original.
  fields.Optional("anchorPoint", anchorPoint);
}

void UiRect::ReadAnchor(const JsonView& name) {
  const auto text = name.As<std::string>();
  for (const StretchPreset& preset : kStretchPresets) {
    if (preset.name != text) continue;
    anchorMin = preset.min;
    anchorMax = preset.max;
    pivot = preset.pivot;
    return;
  }
  const std::optional<Alignment> place = EnumFromName<Alignment>(text);
  if (!place) name.Fail("expected a place such as \"topLeft\", or a stretch such as \"fillTop\"");
  anchorMin = anchorMax = PointOf(*place);
}

void UiRect::ReadMargin(const JsonView& margin) {
  const Insets insets = Insets::FromJson(margin);
  const auto stretched = glm::notEqual(anchorMin, anchorMax);
  sizeDelta = glm::mix(sizeDelta, -insets.Total(), stretched);
  SetAnchoredPosition(glm::mix(AnchoredPosition(), insets.Low() + sizeDelta * pivot, stretched));
}

void UiRect::OnFieldsSet() {
  // An object that only groups others within a UI passes its parent's rectangle on.
  const Ref<SceneObject> parent = Object().Parent();
  if (parent && parent->GetInParents<UiRect>()) Of(*parent);
  Refresh();
}

void UiRect::OnParentChanged(bool keptWorldPose) {
  if (keptWorldPose) anchorPoint = AnchorPointIn(ParentArea());
  OnFieldsSet();
}

Rect UiRect::ParentArea() const {
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
  return rect ? rect->area : Rect{};
}

Vec2 UiRect::AnchorPointIn(const Rect& parentArea) const {
  return parentArea.Min() + parentArea.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UiRect::Refresh() {
  SceneObject& object = Object();
  const Rect parentArea = ParentArea();
  const Vec2 point = AnchorPointIn(parentArea);
  object.SetLocalPosition(object.LocalPosition() + Vec3(point - anchorPoint, 0));
  anchorPoint = point;

  const Vec2 size = parentArea.Size() * (anchorMax - anchorMin) + sizeDelta;
  const Rect fresh{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  if (std::exchange(area, fresh) == fresh) return;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const Ref<UiRect> child = object.Child(i).Get<UiRect>()) child->Refresh();
  }
  UiElement::AnnounceRect(object);
}

void UiRect::SetSize(Vec2 size) {
  SetSizeDelta(size - ParentArea().Size() * (anchorMax - anchorMin));
}

void UiRect::SetSizeDelta(Vec2 delta) {
  sizeDelta = delta;
  Refresh();
}

Vec2 UiRect::AnchoredPosition() const { return Vec2(Object().LocalPosition()) - anchorPoint; }

void UiRect::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition({anchorPoint + position, Object().LocalPosition().z});
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void UiRect::SetPivot(Vec2 share) {
  pivot = share;
  Refresh();
}

void UiRect::FillParent() {
  sizeDelta = Vec2(0);
  SetAnchors(Vec2(0), Vec2(1));
  SetAnchoredPosition(Vec2(0));
}

Rect UiRect::AreaInParent() const {
  const Vec3 origin = Object().LocalPosition();
  return {origin.x + area.x, origin.y + area.y, area.width, area.height};
}

void UiRect::SetAreaInParent(const Rect& target) {
  if (target.Size() != Size()) SetSize(target.Size());
  Object().SetLocalPosition({target.Min() - area.Min(), Object().LocalPosition().z});
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const auto world = [this](float x, float y) { return Object().LocalToWorld({x, y, 0}); };
  const Vec2 max = area.Max();
  return {world(area.x, area.y), world(area.x, max.y), world(max.x, max.y), world(max.x, area.y)};
}

std::optional<Vec3> UiRect::ScreenToWorld(Vec2 pixel, const Camera& camera) const {
  const Ray ray = camera.ScreenPointToRay(pixel);
  const Vec3 normal = Object().Forward();
  const float distance =
      glm::dot(Object().Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
  return std::isfinite(distance) && distance >= 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixel, const Camera& camera) const {
  const std::optional<Vec3> world = ScreenToWorld(pixel, camera);
  return world ? std::optional(Vec2(Object().WorldToLocal(*world))) : std::nullopt;
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixel) const {
  const Ref<Camera> camera = CameraOf(Object());
  return camera ? ScreenToLocal(pixel, *camera) : std::nullopt;
}

Rect UiRect::ScreenArea() const {
  const Ref<Camera> camera = CameraOf(Object());
  if (!camera) return {};
  const View view = camera->GetView();
  Bounds pixels;
  for (const Vec3 corner : WorldCorners()) pixels.Add(view.WorldToScreen(corner));
  return Rect::FromCorners(pixels.min, pixels.max);
}

}  // namespace modara
