#include "engine/ui/ui_tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"

namespace modara {
namespace {

template <class Target, class Value>
Tween TweenMember(Target& target, Value (Target::*get)() const, void (Target::*set)(Value),
                  Value to, float seconds) {
  const Ref<Target> ref = target;
  return TweenProperty(
      target.Object(), [=] { return (*ref.*get)(); }, [=](Value value) { (*ref.*set)(value); }, to,
      seconds);
}

}  // namespace

Tween TweenAnchoredMove(UiRect& rect, Vec2 to, float seconds) {
  return TweenMember(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredMove(UiRect& target, Axis axis, float to, float seconds) {
  const Ref<UiRect> rect = target;
  const int index = axis == Axis::X ? 0 : 1;
  const auto set = [=](float value) {
    Vec2 position = rect->AnchoredPosition();
    position[index] = value;
    rect->SetAnchoredPosition(position);
  };
  return TweenProperty(
      target.Object(), [=] { return rect->AnchoredPosition()[index]; }, set, to, seconds);
}

Tween TweenSizeDelta(UiRect& rect, Vec2 to, float seconds) {
  return TweenMember(rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, seconds);
}

Tween TweenPivot(UiRect& rect, Vec2 to, float seconds) {
  return TweenMember(rect, &UiRect::Pivot, &UiRect::SetPivot, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
  return TweenMember(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
  return TweenMember(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenFill(UiImage& image, float to, float seconds) {
  return TweenMember(image, &UiImage::FillAmount, &UiImage::SetFillAmount, to, seconds);
}

}  // namespace modara
