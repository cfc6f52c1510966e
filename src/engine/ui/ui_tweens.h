#pragma once

#include "engine/base/color.h"
#include "engine/tween/object_tweens.h"

// Tweens of UI values. The component's object owns each, so `StopTweens(object)` stops it.

namespace modara {

class CanvasGroup;
class Graphic;
class UiImage;
class UiRect;

Tween TweenAnchoredMove(UiRect& rect, Vec2 to, float seconds);
/// Along x or y only.
Tween TweenAnchoredMove(UiRect& rect, Axis axis, float to, float seconds);
Tween TweenSizeDelta(UiRect& rect, Vec2 to, float seconds);
Tween TweenPivot(UiRect& rect, Vec2 to, float seconds);

Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenFill(UiImage& image, float to, float seconds);

}  // namespace modara
